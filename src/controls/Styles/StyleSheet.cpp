/*
 * Turns the rule templates into one finished style sheet for a theme. Build sends the four
 * families through Expand in a fixed order and joins the results, gathering the tokens that could
 * not be replaced in one list that it logs at the end. Expand copies the plain text and tries each
 * token as an image, then as a theme colour, then as a named size. The helpers answer with an
 * empty optional when they cannot resolve a name, and Expand alone decides what happens then.
 */
#include "controls/Styles/StyleSheet.h"

#include <array>
#include <variant>

#include <QLoggingCategory>
#include <QRegularExpression>

#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/StyleImages.h"
#include "controls/Styles/StyleSheetRules.h"
#include "controls/Styles/ThemeColor.h"

namespace orbalt {
namespace {

// The same category name as in StyleImages.cpp, so one logging rule governs the messages of both.
Q_LOGGING_CATEGORY(styleSheetLog, "orbalt.styles")

struct SizeToken {
    std::string_view Name;
    // An int expands to a bare number, so the template writes the "px" after it; margins expand to
    // four lengths that carry their own "px".
    std::variant<int, QMargins> Value;
};

using S = ControlSizes;

// The sizes that the rule templates name.
const std::array<SizeToken, 32> kSizeTokens{{
    {"ControlContentFontSize", S::ControlContentFontSize},
    {"DataEntryControlHeight", S::DataEntryControlHeight},
    {"TitleFontSize", S::TitleFontSize},
    {"TextBoxPadding", S::TextBoxPadding},
    {"ComboBoxPadding", S::ComboBoxPadding},
    {"DropdownTextBoxPadding", S::DropdownTextBoxPadding},
    {"DropdownItemHeight", S::DropdownItemHeight},
    {"DropdownItemPadding", S::DropdownItemPadding},
    {"LabelPadding", S::LabelPadding},
    {"ButtonCornerRadius", S::ButtonCornerRadius},
    {"FieldCornerRadius", S::FieldCornerRadius},
    {"TextBoxButtonCornerRadius", S::TextBoxButtonCornerRadius},
    {"RegularButtonPadding", S::RegularButtonPadding},
    {"LayoutButtonCornerRadius", S::LayoutButtonCornerRadius},
    {"ToolbarButtonPadding", S::ToolbarButtonPadding},
    {"DropDownGlyphSize", S::DropDownGlyphSize},
    {"DropDownGlyphRightMargin", S::DropDownGlyphRightMargin},
    {"ListBoxItemHeight", S::ListBoxItemHeight},
    {"ListBoxHeaderBorderWidth", S::ListBoxHeaderBorderWidth},
    {"DataGridHeaderPadding", S::DataGridHeaderPadding},
    {"EditorCellTextBoxPadding", S::EditorCellTextBoxPadding},
    {"MenuItemHeight", S::MenuItemHeight},
    {"ContextMenuItemPadding", S::ContextMenuItemPadding},
    {"SubmenuChevronWidth", S::SubmenuChevronWidth},
    {"SubmenuChevronHeight", S::SubmenuChevronHeight},
    {"TabItemHeight", S::TabItemHeight},
    {"TabSelectionPipeHeight", S::TabSelectionPipeHeight},
    {"ReadOnlyTextBoxPadding", S::ReadOnlyTextBoxPadding},
    {"DatePickerPadding", S::DatePickerPadding},
    {"PickerDropDownButtonWidth", S::PickerDropDownButtonWidth},
    {"TimeFieldMinimumWidth", S::TimeFieldMinimumWidth},
    {"DropDownFlyoutItemHeight", S::DropDownFlyoutItemHeight},
}};

QString ColorText(QColor color)
{
    // Opaque colours take the short #rrggbb form; the others need rgba() to keep their alpha.
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    // The alpha is written on the 0 to 255 scale like the other channels, so white at 60 % becomes
    // rgba(255, 255, 255, 153).
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// A translucent colour laid over an opaque one, as one opaque colour. Item views paint a
// selected cell's background more than once, so a translucent selection would darken.
QColor Over(const QColor& top, const QColor& bottom)
{
    const double alpha = top.alphaF();
    // Each channel is mixed by the top colour's alpha: 1.0 at alpha 0.6 over 0.0 gives 0.6. The
    // alpha of `bottom` is not read, so it counts as opaque, and fromRgbF without an alpha gives
    // an opaque result.
    return QColor::fromRgbF(static_cast<float>(top.redF() * alpha + bottom.redF() * (1 - alpha)),
        static_cast<float>(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
        static_cast<float>(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

// CSS writes a box's four sides top, right, bottom, left.
QString MarginsText(QMargins margins)
{
    // QMargins takes its sides as left, top, right, bottom, so QMargins(1, 2, 3, 4) comes out as
    // "2px 3px 4px 1px".
    return QStringLiteral("%1px %2px %3px %4px")
        .arg(margins.top())
        .arg(margins.right())
        .arg(margins.bottom())
        .arg(margins.left());
}

// Looks a size up by its exact name and takes `less` pixels off it, off all four sides for
// margins. This lets a rule with a thicker border shrink its padding by the same amount. Nothing
// is clamped at zero, so a template must not take off more than the smallest side has. An unknown
// name gives nullopt.
std::optional<QString> SizeText(std::string_view name, int less)
{
    for (const SizeToken& token : kSizeTokens) {
        if (token.Name != name)
            continue;
        if (const int* value = std::get_if<int>(&token.Value))
            return QString::number(*value - less);
        return MarginsText(std::get<QMargins>(token.Value) - QMargins(less, less, less, less));
    }
    return std::nullopt;
}

struct GeometryName {
    const char* Name;
    ControlGeometry Geometry;
};

// Only these names can stand in an image token; another geometry needs a row here before a
// template may use it.
constexpr GeometryName kGeometryNames[] = {
    {"ChevronRight", ControlGeometry::ChevronRight},
    {"ChevronLeft", ControlGeometry::ChevronLeft},
    {"ChevronUp", ControlGeometry::ChevronUp},
    {"ChevronDown", ControlGeometry::ChevronDown},
};

// "image:ChevronDown:TextFillColorPrimary:10x5" as the quoted path of its file.
std::optional<QString> ImageText(const QString& token, ThemeVariant variant, StyleImages* images)
{
    // Compiled once and anchored at both ends, so the whole token must fit. The example above
    // yields "ChevronDown", "TextFillColorPrimary", 10 and 5.
    static const QRegularExpression form(QStringLiteral(R"(^image:([A-Za-z]+):([A-Za-z0-9]+):(\d+)x(\d+)$)"));
    const QRegularExpressionMatch match = form.match(token);
    // Expand may be called without a StyleImages, and then image tokens stay unresolved.
    if (!images || !match.hasMatch())
        return std::nullopt;
    // The string_view passed on below points into this array, so it needs a name that keeps it
    // alive through the lookup.
    const QByteArray colourName = match.captured(2).toLatin1();
    const std::optional<ThemeColor> colour =
        ThemeColorByKey(std::string_view(colourName.constData(), static_cast<std::size_t>(colourName.size())));
    if (!colour)
        return std::nullopt;
    for (const GeometryName& geometry : kGeometryNames) {
        if (match.captured(1) != QLatin1StringView(geometry.Name))
            continue;
        // The colour is looked up for the variant, so themes whose colours differ get separate
        // files.
        const QString file = images->File(geometry.Geometry, ThemeColorValue(*colour, variant),
            QSize(match.captured(3).toInt(), match.captured(4).toInt()));
        // An image that cannot be written is treated like an unknown name: the token stays in the
        // text and is reported.
        if (file.isEmpty())
            return std::nullopt;
        // The quotes keep a path with spaces in one piece.
        return QStringLiteral("url(\"%1\")").arg(file);
    }
    return std::nullopt;
}

}  // namespace

// Walks the matches from left to right, copying the text between them unchanged and adding the
// replacement of each token. Replacements go straight into the result and are not scanned again,
// so a token cannot expand into another token.
QString StyleSheet::Expand(std::string_view text, ThemeVariant variant, StyleImages* images, QStringList* unresolved)
{
    // The groups are 1 the image token, 2 the key, 3 the opacity in percent, 4 the backdrop colour
    // and 5 the pixels to take off. "${SystemAccentColorLight2/60/ComboBoxDropDownBackground}"
    // fills 2, 3 and 4, and "${ComboBoxPadding-1}" fills 2 and 5. A backdrop is accepted only
    // after an opacity. Text in braces that does not fit the pattern is copied as ordinary text
    // and is not listed as unresolved.
    static const QRegularExpression token(
        QStringLiteral(R"(\$\{(?:(image:[^}]*)|([A-Za-z0-9]+)(?:/(\d+)(?:/([A-Za-z0-9]+))?)?(?:-(\d+))?)\})"));
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString result;
    result.reserve(source.size());
    // The end of the last token handled; the text from here to the next match is still to be
    // copied.
    qsizetype last = 0;
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(source).mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        // Holds the bytes that `key` points into, so it must stay in scope as long as `key` is
        // used.
        const QByteArray name = match.captured(2).toLatin1();
        const std::string_view key(name.constData(), static_cast<std::size_t>(name.size()));
        std::optional<QString> replacement;
        if (match.hasCaptured(1)) {
            replacement = ImageText(match.captured(1), variant, images);
        } else if (const std::optional<ThemeColor> color = ThemeColorByKey(key)) {
            // Colours are looked up before sizes, so a name that existed as both would give the
            // colour.
            QColor value = ThemeColorValue(*color, variant);
            // The percentage scales the alpha the colour already has: a colour at 50 % with "/60"
            // ends at 30 %.
            if (match.hasCaptured(3))
                value.setAlphaF(value.alphaF() * match.captured(3).toInt() / 100.0);
            const QByteArray backdropName = match.captured(4).toLatin1();
            const std::optional<ThemeColor> backdrop = match.hasCaptured(4)
                ? ThemeColorByKey(std::string_view(backdropName.constData(), static_cast<std::size_t>(backdropName.size())))
                : std::nullopt;
            if (match.hasCaptured(4) && backdrop)
                value = Over(value, ThemeColorValue(*backdrop, variant));
            // A colour has no size to reduce, so a "-1" on it leaves the token unresolved, and so
            // does a backdrop name that is not a theme colour.
            if (!match.hasCaptured(5) && (!match.hasCaptured(4) || backdrop))
                replacement = ColorText(value);
        } else if (!match.hasCaptured(3)) {
            // Reached only without an opacity, since "/60" means nothing for a size; without a
            // "-n" part nothing is taken off.
            replacement = SizeText(key, match.hasCaptured(5) ? match.captured(5).toInt() : 0);
        }
        if (replacement) {
            result += *replacement;
        } else {
            // The token stays in the text exactly as written, and the caller hears of it only if
            // it passed a list.
            result += match.captured(0);
            if (unresolved)
                unresolved->append(match.captured(0));
        }
    }
    // The text after the last token, or the whole template when it has none.
    result += QStringView(source).mid(last);
    return result;
}

// Expands the families in a fixed order. Between rules of equal weight the later one wins, so
// changing the order can change which look applies.
QString StyleSheet::Build(ThemeVariant variant, StyleImages& images)
{
    QString sheet;
    QStringList unresolved;
    for (const std::string_view rules :
         {StyleSheetRules::Base(), StyleSheetRules::Buttons(), StyleSheetRules::Fields(), StyleSheetRules::Views()})
        sheet += Expand(rules, variant, &images, &unresolved);
    // Unresolved tokens are only logged and the sheet is still returned. A token that appears in
    // several places is logged once for each.
    for (const QString& token : unresolved)
        qCWarning(styleSheetLog) << "The style sheet names an unknown colour or size:" << token;
    return sheet;
}

}  // namespace orbalt
