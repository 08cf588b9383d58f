#include "controls/RefusalLine.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/InputErrorSignal.h"
#include "controls/Styles/StyleClass.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

// The text of each line a reason takes at the width, no more than `lines`: where the reason
// needs more, the last line holds the rest cut short with "…".
constexpr const char* PlaceProperty = "refusalPlace";

QStringList Wrapped(const QString& text, const QFont& font, int width, int lines)
{
    QStringList rows;
    if (text.isEmpty() || width <= 0 || lines <= 0)
        return rows;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (rows.size() == lines - 1) {
            const QString rest = text.mid(line.textStart());
            rows << (line.textStart() + line.textLength() < text.size()
                         ? QFontMetrics(font).elidedText(rest.simplified(), Qt::ElideRight, width)
                         : rest.trimmed());
            break;
        }
        rows << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return rows;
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
        refused_ = [this] { return FirstRefusedWithin(scope_); };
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
    const QWidget* refused = refused_ ? refused_() : nullptr;
    const QString reason = refused != nullptr ? ReasonWithPlace(refused) : QString();
    setText(reason);
    setToolTip(ShownText::Breakable(reason));
    setVisible(!reason.isEmpty());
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
    QStyleOption option;
    option.initFrom(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int lineHeight = fontMetrics().lineSpacing();
    const QStringList rows = Wrapped(text(), font(), room.width(), lines_);
    // The lines stand at the top of the room, or at its bottom or middle as the alignment says.
    const int spare = room.height() - static_cast<int>(rows.size()) * lineHeight;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const int top = room.top() + (vertical == Qt::AlignBottom ? spare : vertical == Qt::AlignVCenter ? spare / 2 : 0);
    QRect row(room.left(), top, room.width(), lineHeight);
    for (const QString& text : rows) {
        style()->drawItemText(&painter, row, Qt::AlignLeft | Qt::AlignTop, option.palette, isEnabled(), text,
                              foregroundRole());
        row.translate(0, lineHeight);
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

QString RefusalLine::ReasonWithPlace(const QWidget* box)
{
    const QString reason = InputError::Reason(box);
    if (reason.isEmpty())
        return reason;
    for (const QWidget* around = box; around != nullptr; around = around->parentWidget()) {
        const QString place = around->property(PlaceProperty).toString();
        if (!place.isEmpty())
            return QStringLiteral("%1: %2").arg(place, reason);
        if (around->isWindow())
            break;
    }
    return reason;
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
