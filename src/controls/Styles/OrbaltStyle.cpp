/*
 * Adapts Fusion to the application's look. Polishing a widget applies the behaviours of its style
 * classes, and when Qt asks for a check box, switch or arrow, the request is routed by those same
 * classes to IndicatorPainter or IconLibrary. Sizes and painting are decided in separate calls, so
 * pixelMetric and drawPrimitive have to agree on which class means which mark. Whatever is not
 * handled here falls through to the base style.
 */
#include "controls/Styles/OrbaltStyle.h"

#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "controls/Styles/ButtonKeys.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/HoverTransition.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/IndicatorPainter.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/StyleClassBehaviours.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {
namespace {

using enum ThemeColor;

// Qt may ask a style to draw or measure without a widget; that counts as having no class.
bool HasClass(const QWidget* widget, const char* name)
{
    return widget && StyleClass::Has(widget, QLatin1StringView(name));
}

IndicatorPainter::State StateOf(const QStyleOption* option)
{
    // Focus counts only when it came with a keyboard focus change, so clicking a control does not
    // bring up its accent frame.
    return {.Enabled = (option->state & QStyle::State_Enabled) != 0,
        .Hovered = (option->state & QStyle::State_MouseOver) != 0,
        .Pressed = (option->state & QStyle::State_Sunken) != 0,
        .Focused = (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange)};
}

IndicatorPainter::Check CheckOf(const QStyleOption* option)
{
    // Tested ahead of State_On, so a partly checked box gets its bar whatever the on flag says.
    if (option->state & QStyle::State_NoChange)
        return IndicatorPainter::Check::Indeterminate;
    return option->state & QStyle::State_On ? IndicatorPainter::Check::Checked : IndicatorPainter::Check::Unchecked;
}

// A chevron fitted into the arrow's rectangle, no larger than a field's drop-down glyph.
void PaintChevron(QPainter& painter, const QRect& rect, ControlGeometry chevron, const QColor& color)
{
    const bool horizontal = chevron == ControlGeometry::ChevronLeft || chevron == ControlGeometry::ChevronRight;
    const QSizeF most = horizontal ? QSizeF(ControlSizes::SubmenuChevronWidth, ControlSizes::SubmenuChevronHeight)
                                   : QSizeF(10, 10);
    // Width and height are capped separately: a downward chevron in a 16 by 6 rectangle gets a box
    // of 10 by 6, into which the outline is then scaled uniformly.
    const QSizeF size(std::min<double>(rect.width(), most.width()), std::min<double>(rect.height(), most.height()));
    // The centre of an integer rectangle is a whole pixel's index, so half a pixel is added to
    // reach that pixel's middle. For a width of 9 starting at 0, the centre 4 becomes 4.5.
    const QRectF box(QPointF(rect.center()) + QPointF(0.5, 0.5) - QPointF(size.width() / 2, size.height() / 2), size);
    IconLibrary::Paint(painter, box, chevron, color);
}

QColor ArrowColor(const QStyleOption* option, const QWidget* widget)
{
    const bool enabled = option->state & QStyle::State_Enabled;
    if (!enabled)
        return ThemeManager::CurrentColor(TextFillColorDisabled);
    // The toolbar's drop-down glyph rests in the secondary text colour.
    if (HasClass(widget, "dropDownToolbarButton") && !(option->state & (QStyle::State_MouseOver | QStyle::State_Sunken)))
        return ThemeManager::CurrentColor(TextFillColorSecondary);
    return ThemeManager::CurrentColor(TextFillColorPrimary);
}

}  // namespace

// The proxy takes ownership of the Fusion style handed to it.
OrbaltStyle::OrbaltStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    ButtonKeys::Install();
}

void OrbaltStyle::polish(QWidget* widget)
{
    // The base style goes first, so the sizes and attributes of the style classes are applied on
    // top of its work. unpolish undoes the two in the opposite order.
    QProxyStyle::polish(widget);
    StyleClassBehaviours::Apply(widget);
}

void OrbaltStyle::unpolish(QWidget* widget)
{
    StyleClassBehaviours::Remove(widget);
    QProxyStyle::unpolish(widget);
}

// The elements handled here read the option without a check, so it must not be null; the widget
// may be.
void OrbaltStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    // Drawing nothing here removes the dotted focus rectangle from the controls that request it
    // through this element.
    case PE_FrameFocusRect:
        return;
    case PE_IndicatorCheckBox:
        // The theme switch is looked for before the toggle switch, in the same order as in
        // pixelMetric, so a widget carrying both classes is measured and painted as the same mark.
        // A match also proves that the widget is not null, which the hover lookup relies on.
        if (HasClass(widget, "themeSwitch")) {
            IndicatorPainter::PaintThemeSwitch(*painter, QRectF(option->rect), option->state & State_On,
                option->state & State_Enabled, HoverTransition::Progress(widget));
        } else if (HasClass(widget, "toggleSwitch")) {
            IndicatorPainter::PaintToggleSwitch(*painter, QRectF(option->rect), option->state & State_On, StateOf(option));
        } else {
            IndicatorPainter::PaintCheckBox(*painter, QRectF(option->rect), CheckOf(option), StateOf(option));
        }
        return;
    // Here the widget is the view and not a check box, so its classes are not consulted and its
    // items get the plain check box.
    case PE_IndicatorItemViewItemCheck:
        IndicatorPainter::PaintCheckBox(*painter, QRectF(option->rect), CheckOf(option), StateOf(option));
        return;
    case PE_IndicatorArrowDown:
        PaintChevron(*painter, option->rect, ControlGeometry::ChevronDown, ArrowColor(option, widget));
        return;
    case PE_IndicatorArrowUp:
        PaintChevron(*painter, option->rect, ControlGeometry::ChevronUp, ArrowColor(option, widget));
        return;
    case PE_IndicatorArrowLeft:
        PaintChevron(*painter, option->rect, ControlGeometry::ChevronLeft, ArrowColor(option, widget));
        return;
    case PE_IndicatorArrowRight:
        PaintChevron(*painter, option->rect, ControlGeometry::ChevronRight, ArrowColor(option, widget));
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

int OrbaltStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // Width and height are asked for in separate calls and must pick the same mark. A toggle
    // switch is 40 by 20, which gives its track the long shape that PaintToggleSwitch rounds off;
    // a plain check box is square, as PaintCheckBox needs.
    case PM_IndicatorWidth:
        if (HasClass(widget, "themeSwitch"))
            return ControlSizes::ThemeSwitchWidth;
        if (HasClass(widget, "toggleSwitch"))
            return 40;
        return ControlSizes::IconSize;
    case PM_IndicatorHeight:
        if (HasClass(widget, "themeSwitch"))
            return ControlSizes::ThemeSwitchHeight;
        if (HasClass(widget, "toggleSwitch"))
            return 20;
        return ControlSizes::IconSize;
    case PM_CheckBoxLabelSpacing:
        // The theme switch reserves no gap for a label beside its box.
        return HasClass(widget, "themeSwitch") ? 0 : 6;
    case PM_SmallIconSize:
        // The cast gives null for a missing widget as well as for one that is no menu, so both get
        // the general icon size.
        return qobject_cast<const QMenu*>(widget) ? ControlSizes::MenuIconSize : ControlSizes::IconSize;
    case PM_ButtonIconSize:
    case PM_ToolBarIconSize:
        return ControlSizes::IconSize;
    case PM_MenuButtonIndicator:
        // The room kept for a button's menu arrow is the glyph plus the margin to its right.
        return ControlSizes::DropDownGlyphSize + ControlSizes::DropDownGlyphRightMargin;
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int OrbaltStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    // A combo box's list drops below the box, as every list of the application does.
    case SH_ComboBox_Popup:
        return 0;
    case SH_FocusFrame_AboveWidget:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon OrbaltStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Back and forward share the chevrons of left and right; the option and the widget are used
    // only for the icons left to the base style.
    switch (icon) {
    case SP_ArrowLeft:
    case SP_ArrowBack:
        return IconLibrary::Icon(ControlGeometry::ChevronLeft, TextFillColorPrimary);
    case SP_ArrowRight:
    case SP_ArrowForward:
        return IconLibrary::Icon(ControlGeometry::ChevronRight, TextFillColorPrimary);
    case SP_ArrowUp:
        return IconLibrary::Icon(ControlGeometry::ChevronUp, TextFillColorPrimary);
    case SP_ArrowDown:
        return IconLibrary::Icon(ControlGeometry::ChevronDown, TextFillColorPrimary);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

}  // namespace orbalt
