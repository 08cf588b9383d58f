#include "controls/RefusalLine.h"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/InputErrorSignal.h"
#include "controls/InputNeed.h"
#include "controls/Styles/StyleClass.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

constexpr const char* PlaceProperty = "refusalPlace";

// A line of the reason as painted: its text, and where in the reason it starts (an elided
// last line ends in "…", which is none of the reason's characters).
struct PaintedRow {
    QString Text;
    qsizetype Start;
};

// Each line a reason takes at the width, no more than `lines`: where the reason needs more,
// the last line holds the rest cut short with "…".
std::vector<PaintedRow> Wrapped(const QString& text, const QFont& font, int width, int lines)
{
    std::vector<PaintedRow> rows;
    if (text.isEmpty() || width <= 0 || lines <= 0)
        return rows;
    // A row without the blanks it starts or ends with, and where it then starts.
    const auto row = [&text](qsizetype start, qsizetype length) {
        while (length > 0 && text.at(start).isSpace()) {
            ++start;
            --length;
        }
        return PaintedRow{text.mid(start, length).trimmed(), start};
    };
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (static_cast<int>(rows.size()) == lines - 1) {
            PaintedRow last = row(line.textStart(), text.size() - line.textStart());
            if (line.textStart() + line.textLength() < text.size())
                last.Text = QFontMetrics(font).elidedText(last.Text, Qt::ElideRight, width);
            rows.push_back(std::move(last));
            break;
        }
        rows.push_back(row(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return rows;
}

// "A", "A and B", "A, B and C".
QString Enumerated(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return QStringLiteral("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// The places of boxes that share a reason, those of one tab or block said once with it:
// "Inner Bodies and Outer Bodies (Bodies tab)", "Transit Orb (Ephemeris tab) and Aspects",
// "Zodiac and Origin (Application Defaults); Zodiac and Origin (Workspace Defaults)".
QString JoinedPlaces(const QStringList& places)
{
    struct Within {
        QString Where;
        QStringList Names;
    };
    std::vector<Within> groups;
    for (const QString& place : places) {
        // "House System (Natal Data tab)": the box's name, and where it is.
        const qsizetype open = place.endsWith(QLatin1Char(')')) ? place.lastIndexOf(QStringLiteral(" (")) : -1;
        const QString name = open > 0 ? place.left(open) : place;
        const QString where = open > 0 ? place.mid(open) : QString();
        auto group = std::find_if(groups.begin(), groups.end(), [&where](const Within& g) { return g.Where == where; });
        if (group == groups.end())
            group = groups.insert(groups.end(), Within{where, {}});
        group->Names << name;
    }
    QStringList parts;
    bool several = false;
    for (const Within& group : groups) {
        parts << Enumerated(group.Names) + group.Where;
        several = several || group.Names.size() > 1;
    }
    // Groups of several names each end in "and" already: a second "and" would blur them.
    return several ? parts.join(QStringLiteral("; ")) : Enumerated(parts);
}

// What the boxes say, the refusals or the needs: boxes of one reason share it, their places
// joined, in the order the first of them comes.
QString Reasons(const std::vector<const QWidget*>& boxes, bool refusals)
{
    struct Group {
        QString Reason;
        QStringList Places;
    };
    std::vector<Group> groups;
    for (const QWidget* box : boxes) {
        const bool refused = InputError::Has(box);
        if (refused != refusals || (!refused && !InputNeed::Has(box)))
            continue;
        const QString reason = refused ? InputError::Reason(box) : InputNeed::Need(box);
        if (reason.isEmpty())
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&reason](const Group& g) { return g.Reason == reason; });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{reason, {}});
        const QString place = RefusalLine::PlaceOf(box);
        if (!place.isEmpty() && !group->Places.contains(place))
            group->Places << place;
    }
    QStringList parts;
    for (const Group& group : groups)
        parts << (group.Places.isEmpty() ? group.Reason
                                         : QStringLiteral("%1: %2").arg(JoinedPlaces(group.Places), group.Reason));
    return parts.join(QLatin1Char(' '));
}

}  // namespace

RefusalLine::RefusalLine(QWidget* scope, Choice refused) : scope_(scope), refused_(std::move(refused))
{
    setObjectName(QStringLiteral("RefusalText"));
    StyleClass::Set(this, QStringLiteral("refusalText"));
    // As wide as the view gives it (a long reason wraps instead of widening the view), and as
    // high as its lines, shown or hidden.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
    if (!refused_)
        refused_ = [this] { return MarkedWithin(scope_); };
    connect(&InputErrorSignal::Instance(), &InputErrorSignal::Changed, this, [this](QWidget* box) {
        if (scope_ != nullptr && EditHandOver::IsWithin(box, scope_))
            Refresh();
    });
    // Boxes marked before the line was made (a stored value refused as the view is built)
    // have their reason as soon as the view shows.
    if (scope_ != nullptr)
        scope_->installEventFilter(this);
}

bool RefusalLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scope_ && event->type() == QEvent::Show)
        Refresh();
    return QLabel::eventFilter(watched, event);
}

void RefusalLine::Refresh()
{
    const std::vector<const QWidget*> boxes = refused_ ? refused_() : std::vector<const QWidget*>();
    refusedText_ = Reasons(boxes, true);
    neededText_ = Reasons(boxes, false);
    const QString reason = refusedText_.isEmpty() || neededText_.isEmpty()
                               ? refusedText_ + neededText_
                               : QStringLiteral("%1 %2").arg(refusedText_, neededText_);
    setText(reason);
    setToolTip(ShownText::Breakable(reason));
    setVisible(!reason.isEmpty());
    update();
}

void RefusalLine::SetNeededColor(const QColor& color)
{
    neededColor_ = color;
    update();
}

void RefusalLine::Detach()
{
    if (scope_ != nullptr)
        scope_->removeEventFilter(this);
    refused_ = {};
    scope_ = nullptr;
}

void RefusalLine::SetLines(int lines)
{
    lines_ = std::max(1, lines);
    updateGeometry();
    update();
}

QSize RefusalLine::sizeHint() const
{
    ensurePolished();
    // The frame and the padding the style sheet gives the label, around the lines.
    const QMargins frame = contentsMargins();
    const int around = frame.top() + frame.bottom() + 2 * margin();
    return {QLabel::sizeHint().width(), around + lines_ * fontMetrics().lineSpacing()};
}

QSize RefusalLine::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void RefusalLine::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int lineHeight = fontMetrics().lineSpacing();
    const std::vector<PaintedRow> rows = Wrapped(text(), font(), room.width(), lines_);
    // The lines stand at the top of the room, or at its bottom or middle as the alignment says.
    const int spare = room.height() - static_cast<int>(rows.size()) * lineHeight;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const int top = room.top() + (vertical == Qt::AlignBottom ? spare : vertical == Qt::AlignVCenter ? spare / 2 : 0);
    // The refusals in the line's own colour (the sheet's error colour), then the needs in theirs.
    const QColor refusedColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    const QColor neededColor = neededColor_.isValid() && isEnabled() ? neededColor_ : refusedColor;
    const qsizetype needsFrom = neededText_.isEmpty() ? text().size() : text().size() - neededText_.size();
    QRect line(room.left(), top, room.width(), lineHeight);
    for (const PaintedRow& row : rows) {
        const qsizetype split = std::clamp<qsizetype>(needsFrom - row.Start, 0, row.Text.size());
        const QString refused = row.Text.left(split);
        painter.setPen(refusedColor);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, refused);
        painter.setPen(neededColor);
        painter.drawText(line.adjusted(fontMetrics().horizontalAdvance(refused), 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         row.Text.mid(split));
        line.translate(0, lineHeight);
    }
}

void RefusalLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
}

void RefusalLine::SetPlace(QWidget* box, const QString& place)
{
    if (box != nullptr)
        box->setProperty(PlaceProperty, place);
}

QString RefusalLine::PlaceOf(const QWidget* box)
{
    for (const QWidget* around = box; around != nullptr; around = around->parentWidget()) {
        const QString place = around->property(PlaceProperty).toString();
        if (!place.isEmpty())
            return place;
        if (around->isWindow())
            break;
    }
    return {};
}

QString RefusalLine::ReasonWithPlace(const QWidget* box)
{
    const QString reason = InputError::Has(box) ? InputError::Reason(box) : InputNeed::Need(box);
    const QString place = PlaceOf(box);
    return reason.isEmpty() || place.isEmpty() ? reason : QStringLiteral("%1: %2").arg(place, reason);
}

std::vector<const QWidget*> RefusalLine::MarkedWithin(const QWidget* scope)
{
    std::vector<const QWidget*> boxes;
    if (scope == nullptr)
        return boxes;
    for (const QWidget* box : scope->findChildren<QWidget*>())
        if ((InputError::Has(box) || InputNeed::Has(box)) && box->isVisibleTo(scope))
            boxes.push_back(box);
    return boxes;
}

const QWidget* RefusalLine::FirstRefusedWithin(const QWidget* scope)
{
    if (scope == nullptr)
        return nullptr;
    for (const QWidget* box : scope->findChildren<QWidget*>())
        if (InputError::Has(box) && box->isVisibleTo(scope))
            return box;
    return nullptr;
}

}  // namespace orbalt
