/*
 * Draws the drop-down's month, year and decade pages and turns mouse, wheel and key input into
 * page changes or a picked day. What shows follows from the page mode, the first day of the month
 * shown, the selected day and the allowed range. Painting and hit testing take their rectangles
 * from the same geometry methods, so a cell is clicked where it is drawn. A mouse event becomes a
 * target, which is checked against the range before it is acted on, while keys go straight to
 * selection or page changes. Page changes run through ShowPage, which keeps the month within the
 * range and refreshes the hover.
 */
#include "controls/DropDownCalendar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "controls/Logic/DateFieldFormats.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {
namespace {

using enum ThemeColor;
using S = ControlSizes;

constexpr int kBorder = S::BorderWidth;
// The gap between two cells, where the band under them shows.
constexpr int kGap = 1;
constexpr int kTitlePadding = 12;
// What a cell's text keeps free on each side; the title's on its right.
constexpr int kTextMargin = 4;

// Looked up at each call and not kept, so the next paint after a theme switch already has the new
// colours.
QColor Color(ThemeColor color)
{
    return ThemeManager::CurrentColor(color);
}

// The header's arrows: open chevrons 18 wide and 9 high, stroked.
QPainterPath Chevron(bool up)
{
    // The path starts at the origin and spans 18 by 9, so whoever draws it has to move it into
    // place.
    QPainterPath path;
    path.moveTo(0, up ? 9 : 0);
    path.lineTo(9, up ? 0 : 9);
    path.lineTo(18, up ? 9 : 0);
    return path;
}

// The widest of the texts in a font.
int Widest(const QFontMetrics& metrics, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The widest digit in the font.
int DigitWidth(const QFontMetrics& metrics)
{
    int widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

// The part `index` of `count` equal parts of [start, start + length), in whole pixels.
std::pair<int, int> Part(int start, int length, int index, int count)
{
    // Multiplying before dividing lets neighbouring parts share an edge and spreads the remainder.
    // A length of 100 in 7 parts has edges at 0, 14, 28, 42, 57, 71, 85 and 100, with no pixel
    // left over at the end.
    return {start + length * index / count, start + length * (index + 1) / count};
}

}  // namespace

// shown_ is built from selected_, which works because the class declares selected_ before shown_;
// members are initialised in the order of declaration.
DropDownCalendar::DropDownCalendar(QWidget* parent)
    : QWidget(parent), first_(DateFieldFormats::FirstDay()), last_(DateFieldFormats::LastDay()),
      selected_(QDate::currentDate()), shown_(selected_.year(), selected_.month(), 1)
{
    setObjectName(QStringLiteral("PART_Calendar"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come only while a button is held, and cells could not
    // light up under a resting pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The first day must not be after the last, as std::clamp requires. Both limits are stored before
// the selected day and the month shown are pulled into them, because ClampedMonth reads the new
// limits. The page mode stays as it is and DatePicked is not emitted.
void DropDownCalendar::SetDateRange(const QDate& first, const QDate& last)
{
    first_ = first;
    last_ = last;
    selected_ = std::clamp(selected_, first_, last_);
    shown_ = ClampedMonth(shown_);
    update();
}

// Goes back to the month page whichever page was showing, and emits no DatePicked, so a caller can
// set the date without hearing its own change.
void DropDownCalendar::SetSelectedDate(const QDate& date)
{
    selected_ = std::clamp(date, first_, last_);
    ShowPage(Mode::Month, selected_);
}

QString DropDownCalendar::TitleText() const
{
    return CalendarPage::Title(mode_, shown_, locale());
}

QRect DropDownCalendar::Inner() const
{
    return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

QRect DropDownCalendar::TitleRect() const
{
    const QRect inner = Inner();
    return {inner.left(), inner.top(), inner.width() * 5 / CalendarPage::Columns, S::CalendarHeaderHeight};
}

QRect DropDownCalendar::PreviousRect() const
{
    const QRect title = TitleRect();
    // QRect::right() is the last pixel inside the rectangle, so this difference is exactly the
    // number of pixels right of the title. With 61 left over, this button gets 30.
    const int width = (Inner().right() - title.right()) / 2;
    return {title.right() + 1, title.top(), width, S::CalendarHeaderHeight};
}

QRect DropDownCalendar::NextRect() const
{
    const QRect previous = PreviousRect();
    // Takes whatever the previous button left, so an odd pixel ends up here and the header is
    // filled to its right edge.
    return {previous.right() + 1, previous.top(), Inner().right() - previous.right(), S::CalendarHeaderHeight};
}

int DropDownCalendar::TitleTextRoom() const
{
    // The same two margins are added to the title's width in sizeHint and taken off in
    // PaintHeader; the three have to change together.
    return TitleRect().width() - kTitlePadding - kTextMargin;
}

QRect DropDownCalendar::Body() const
{
    return Inner().adjusted(0, S::CalendarHeaderHeight, 0, 0);
}

QRect DropDownCalendar::DayTitlesRect() const
{
    if (mode_ != Mode::Month)
        return {};
    const QRect body = Body();
    return {body.left(), body.top(), body.width(), S::CalendarHeaderHeight};
}

QRect DropDownCalendar::Band() const
{
    // On the month page the weekday titles take one header height off the top; the other pages
    // give the whole body to their cells.
    return mode_ == Mode::Month ? Body().adjusted(0, S::CalendarHeaderHeight, 0, 0) : Body();
}

// A cell's own rectangle: its share of the band, less the gap on its right and below, and
// with a gap at the band's top and left edges too.
QRect DropDownCalendar::Slot(int index) const
{
    const bool month = mode_ == Mode::Month;
    const int columns = month ? CalendarPage::Columns : CalendarPage::CellColumns;
    const int rows = month ? CalendarPage::WeekRows : CalendarPage::CellRows;
    const QRect band = Band();
    // Leaving out one gap first gives the leading edge its line, and each share then gives up its
    // last pixel. A band 211 wide in 7 columns has shares of 30: a cell 29 wide and a gap of 1.
    // Index 9 on the month page is column 2 of row 1, counted from 0.
    const auto [left, right] = Part(band.left() + kGap, band.width() - kGap, index % columns, columns);
    const auto [top, bottom] = Part(band.top() + kGap, band.height() - kGap, index / columns, rows);
    return {left, top, right - left - kGap, bottom - top - kGap};
}

QDate DropDownCalendar::FirstDayShown() const
{
    return CalendarPage::FirstDayShown(shown_, locale().firstDayOfWeek());
}

QDate DropDownCalendar::DayAt(int cell) const
{
    return FirstDayShown().addDays(cell);
}

QRect DropDownCalendar::DayRect(const QDate& day) const
{
    if (mode_ != Mode::Month)
        return {};
    // The distance is negative for a day before the page, so both ends are checked before it is
    // used as a cell index.
    const qint64 cell = FirstDayShown().daysTo(day);
    return cell >= 0 && cell < CalendarPage::DaysShown ? Slot(static_cast<int>(cell)) : QRect();
}

QRect DropDownCalendar::CellRect(int cell) const
{
    return mode_ == Mode::Month || cell < 0 || cell >= CalendarPage::Cells ? QRect() : Slot(cell);
}

// Room for the widest title and cell texts of the locale: the texts are measured with the
// year 2000, and a year is given the room of four of the font's widest digits.
QSize DropDownCalendar::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QLocale here = locale();
    const QDate sample(2000, 1, 1);
    const int digit = DigitWidth(metrics);
    // What the sample year lacks against four of the widest digits. If the widest digit takes 8
    // pixels and "2000" takes 30, the slack is 2.
    const int yearSlack = std::max(0, 4 * digit - metrics.horizontalAdvance(QString::number(sample.year())));
    QStringList titles;
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        titles.append(CalendarPage::Title(Mode::Month, QDate(sample.year(), month, 1), here));
        months.append(CalendarPage::CellText(Mode::Year, sample, month - 1, here));
    }
    const int titleText = std::max(Widest(metrics, titles) + yearSlack,
        metrics.horizontalAdvance(CalendarPage::Title(Mode::Decade, sample, here)) + 2 * yearSlack);
    const int titleWidth = titleText + kTitlePadding + kTextMargin;
    const int dayWidth = std::max({S::CalendarDayButtonSize,
        Widest(metrics, CalendarPage::DayTitles(here)) + 2 * kTextMargin, 2 * digit + 2 * kTextMargin});
    const int cellWidth = std::max(Widest(metrics, months), 4 * digit) + 3 * kTextMargin;
    // This is the width inside the border. The title has five sevenths of it, so its need is
    // scaled by 7/5: a title of 150 asks for 210, plus 1. The cell terms reverse the arithmetic of
    // Slot, one gap per column and one more at the leading edge.
    const int width = std::max({S::CalendarMinimumWidth,
        static_cast<int>(std::ceil(titleWidth * double(CalendarPage::Columns) / 5)) + 1,
        CalendarPage::Columns * (dayWidth + kGap) + kGap, CalendarPage::CellColumns * (cellWidth + kGap) + kGap});
    const int dayHeight = std::max(S::CalendarDayButtonSize, metrics.height() + 2 * kTextMargin);
    // The two header heights are the title row and the weekday row of the month page.
    const int height = 2 * S::CalendarHeaderHeight + CalendarPage::WeekRows * (dayHeight + kGap) + kGap;
    return {width + 2 * kBorder, height + 2 * kBorder};
}

QSize DropDownCalendar::minimumSizeHint() const
{
    return sizeHint();
}

QDate DropDownCalendar::PageFirstDay() const
{
    switch (mode_) {
    case Mode::Month:
        return shown_;
    case Mode::Year:
        return QDate(shown_.year(), 1, 1);
    case Mode::Decade:
        break;
    }
    // QDate has no year 0, so a decade that would start there begins with year 1.
    return QDate(std::max(CalendarPage::DecadeStart(shown_.year()), 1), 1, 1);
}

QDate DropDownCalendar::PageLastDay() const
{
    switch (mode_) {
    case Mode::Month:
        // One day before the first of the next month, which handles the month lengths: 1 February
        // 2024 gives 1 March and then 29 February.
        return shown_.addMonths(1).addDays(-1);
    case Mode::Year:
        return QDate(shown_.year(), 12, 31);
    case Mode::Decade:
        break;
    }
    return QDate(CalendarPage::DecadeStart(shown_.year()) + 9, 12, 31);
}

QDate DropDownCalendar::ClampedMonth(const QDate& date) const
{
    // With a range from 15 March 2020 to 10 June 2024, a day in January 2020 gives 1 March 2020
    // and a day in July 2024 gives 1 June 2024. The result can therefore lie before first_, but
    // its month always holds at least one day of the range.
    const QDate clamped = std::clamp(date, QDate(first_.year(), first_.month(), 1), last_);
    return QDate(clamped.year(), clamped.month(), 1);
}

// Days of the neighbouring months, and the years around the decade, look inactive.
bool DropDownCalendar::IsInactive(int cell) const
{
    switch (mode_) {
    case Mode::Month:
        // Comparing month numbers without the year is enough, since the 42 days reach only into
        // the adjoining months.
        return DayAt(cell).month() != shown_.month();
    case Mode::Year:
        return false;
    case Mode::Decade:
        break;
    }
    // The ten years of the decade are cells 1 to 10; the first and last cells hold the year before
    // and the year after.
    return cell == 0 || cell == CalendarPage::Cells - 1;
}

bool DropDownCalendar::IsEnabled(const Target& target) const
{
    switch (target.Part) {
    case Target::Kind::None:
        return false;
    case Target::Kind::Title:
        return mode_ != Mode::Decade;
    case Target::Kind::Previous:
        // There is a page to go back to only if the range begins before this one. With a range
        // from 15 March 2020, the March page starts on 1 March and the arrow is off; on the April
        // page it is on.
        return PageFirstDay() > first_;
    case Target::Kind::Next:
        return PageLastDay() < last_;
    case Target::Kind::Cell:
        break;
    }
    if (mode_ == Mode::Month) {
        const QDate day = DayAt(target.Index);
        return day >= first_ && day <= last_;
    }
    if (mode_ == Mode::Year) {
        const QDate month(shown_.year(), target.Index + 1, 1);
        // A month counts as soon as one of its days is in the range, so the partly allowed months
        // at either end can still be opened.
        return month <= last_ && month.addMonths(1).addDays(-1) >= first_;
    }
    // Cell 0 is the year before the decade: for one starting in 2020, cell 0 is 2019 and cell 11
    // is 2030. The lower limit of 1 below keeps year 0 from being opened.
    const int year = CalendarPage::DecadeStart(shown_.year()) - 1 + target.Index;
    return year >= std::max(first_.year(), 1) && year <= last_.year();
}

// Cell indexes refer to the page showing now. A point on the weekday titles, or on a gap between
// cells, gives the empty target, which IsEnabled refuses.
DropDownCalendar::Target DropDownCalendar::TargetAt(const QPoint& point) const
{
    if (TitleRect().contains(point))
        return {Target::Kind::Title};
    if (PreviousRect().contains(point))
        return {Target::Kind::Previous};
    if (NextRect().contains(point))
        return {Target::Kind::Next};
    const int cells = mode_ == Mode::Month ? CalendarPage::DaysShown : CalendarPage::Cells;
    for (int cell = 0; cell < cells; ++cell)
        if (Slot(cell).contains(point))
            return {Target::Kind::Cell, cell};
    return {};
}

void DropDownCalendar::ShowPage(Mode mode, const QDate& month)
{
    mode_ = mode;
    shown_ = ClampedMonth(month);
    // The page changes under a pointer that may not move, so no move event would correct the
    // hover. This has to follow the two assignments above, because TargetAt depends on the mode.
    hovered_ = underMouse() ? TargetAt(mapFromGlobal(QCursor::pos())) : Target{};
    update();
}

void DropDownCalendar::Turn(int pages)
{
    // A decade page turns by 120 months. The target month may fall outside the range; ShowPage
    // pulls it back, so with a range ending in June 2024 a year's turn from September 2023 lands
    // on June 2024.
    const int monthsPerPage = mode_ == Mode::Month ? 1 : mode_ == Mode::Year ? 12 : 120;
    ShowPage(mode_, shown_.addMonths(pages * monthsPerPage));
}

void DropDownCalendar::ZoomOut()
{
    if (mode_ != Mode::Decade)
        ShowPage(mode_ == Mode::Month ? Mode::Year : Mode::Decade, shown_);
}

// Moves the selection for the keyboard without emitting DatePicked. At the end of the range the
// clamp holds the day where it is.
void DropDownCalendar::Select(const QDate& date)
{
    selected_ = std::clamp(date, first_, last_);
    ShowPage(Mode::Month, selected_);
}

// Does not check the target itself: the caller must have asked IsEnabled first, as the release
// handler does.
void DropDownCalendar::Activate(const Target& target)
{
    switch (target.Part) {
    case Target::Kind::None:
        return;
    case Target::Kind::Title:
        ZoomOut();
        return;
    case Target::Kind::Previous:
        Turn(-1);
        return;
    case Target::Kind::Next:
        Turn(1);
        return;
    case Target::Kind::Cell:
        break;
    }
    switch (mode_) {
    case Mode::Month:
        // The page is not turned when a day of a neighbouring month is clicked; only the frame
        // moves. The signal comes last, so a receiver that reads SelectedDate gets the new day.
        selected_ = DayAt(target.Index);
        update();
        emit DatePicked(selected_);
        return;
    case Mode::Year:
        ShowPage(Mode::Month, QDate(shown_.year(), target.Index + 1, 1));
        return;
    case Mode::Decade:
        // Keeps the month shown and changes only the year; ShowPage then moves it into the range
        // if that month is not allowed in the chosen year.
        ShowPage(Mode::Year, QDate(CalendarPage::DecadeStart(shown_.year()) - 1 + target.Index, shown_.month(), 1));
        return;
    }
}

void DropDownCalendar::changeEvent(QEvent* event)
{
    // The size hint is measured from the font and the locale's texts, so the layout has to ask for
    // it again when either changes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void DropDownCalendar::mouseMoveEvent(QMouseEvent* event)
{
    const Target target = TargetAt(event->position().toPoint());
    if (target != hovered_) {
        hovered_ = target;
        update();
    }
}

void DropDownCalendar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only remembered here; the action waits for the release, so sliding off the target before
    // letting go cancels the click.
    pressed_ = TargetAt(event->position().toPoint());
    update();
}

void DropDownCalendar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Target target = TargetAt(event->position().toPoint());
    // Cleared before anything is activated, so code run by DatePicked does not find a press still
    // pending.
    const Target pressed = std::exchange(pressed_, Target{});
    update();
    // A press and release both on empty space compare equal too; IsEnabled turns that case away,
    // along with disabled cells and arrows.
    if (target == pressed && IsEnabled(target))
        Activate(target);
}

void DropDownCalendar::leaveEvent(QEvent* event)
{
    hovered_ = {};
    update();
    QWidget::leaveEvent(event);
}

void DropDownCalendar::wheelEvent(QWheelEvent* event)
{
    // Only the sign matters: one event turns one page however large its delta, and a purely
    // sideways scroll, with 0 here, turns none.
    const int steps = event->angleDelta().y();
    const Target turn{steps > 0 ? Target::Kind::Previous : Target::Kind::Next};
    if (steps != 0 && IsEnabled(turn))
        Turn(steps > 0 ? -1 : 1);
    // Accepted even when no page turned, so at the end of the range the wheel does not start
    // scrolling something behind the calendar.
    event->accept();
}

// Returns whether the key was used. Moves go through Select, which limits them to the range and
// brings up the page of the new day.
bool DropDownCalendar::HandleMonthKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        Select(selected_.addDays(-1));
        return true;
    case Qt::Key_Right:
        Select(selected_.addDays(1));
        return true;
    case Qt::Key_Up:
        Select(selected_.addDays(-CalendarPage::Columns));
        return true;
    case Qt::Key_Down:
        Select(selected_.addDays(CalendarPage::Columns));
        return true;
    case Qt::Key_PageUp:
        // addMonths shortens the day where the month is too short: from 31 March 2024 this gives
        // 29 February, and Page Down then gives 29 March, not the 31st.
        Select(selected_.addMonths(-1));
        return true;
    case Qt::Key_PageDown:
        Select(selected_.addMonths(1));
        return true;
    case Qt::Key_Home:
        Select(QDate(selected_.year(), selected_.month(), 1));
        return true;
    case Qt::Key_End:
        Select(QDate(selected_.year(), selected_.month(), selected_.daysInMonth()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The wheel or the arrows may have turned the page away from the selected day; this brings
        // its month back before the day is reported.
        Select(selected_);
        emit DatePicked(selected_);
        return true;
    default:
        return false;
    }
}

// On the year and decade pages the keys move the month (the year) shown, framed as the
// selected cell; Enter or Space opens its page.
bool DropDownCalendar::HandleCellKey(const QKeyEvent& event)
{
    const int step = mode_ == Mode::Year ? 1 : 12;
    // A cell is one month on the year page and twelve on the decade page. Since the move is made
    // on the date, Left from January arrives at December of the year before and the page follows.
    const auto move = [&](int cells) { ShowPage(mode_, shown_.addMonths(cells * step)); };
    switch (event.key()) {
    case Qt::Key_Left:
        move(-1);
        return true;
    case Qt::Key_Right:
        move(1);
        return true;
    case Qt::Key_Up:
        move(-CalendarPage::CellColumns);
        return true;
    case Qt::Key_Down:
        move(CalendarPage::CellColumns);
        return true;
    case Qt::Key_PageUp:
        Turn(-1);
        return true;
    case Qt::Key_PageDown:
        Turn(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        ShowPage(mode_ == Mode::Year ? Mode::Month : Mode::Year, shown_);
        return true;
    default:
        return false;
    }
}

void DropDownCalendar::keyPressEvent(QKeyEvent* event)
{
    // The Ctrl combinations are taken first, because the handlers below ignore modifiers and would
    // treat Ctrl+Up as a plain Up. Both are used up here even when there is no further page to go
    // to.
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && event->key() == Qt::Key_Up) {
        ZoomOut();
        return;
    }
    if (control && event->key() == Qt::Key_Down) {
        if (mode_ != Mode::Month)
            ShowPage(mode_ == Mode::Decade ? Mode::Year : Mode::Month, shown_);
        return;
    }
    if (mode_ == Mode::Month ? HandleMonthKey(*event) : HandleCellKey(*event))
        return;
    // The base class ignores keys it has no use for, which lets them travel on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}

void DropDownCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border is what remains of this fill once the inner rectangle is painted over it.
    painter.fillRect(rect(), Color(ControlStrokeColorDefault));
    painter.fillRect(Inner(), Color(ControlFillColorDefault));
    PaintHeader(painter);
    // Painted before the cells, so the stroke colour stays visible in the gaps and forms the grid
    // lines.
    painter.fillRect(Band(), Color(ControlStrokeColorDefault));
    if (mode_ == Mode::Month)
        PaintMonth(painter);
    else
        PaintCells(painter);
}

void DropDownCalendar::PaintHeader(QPainter& painter) const
{
    // Paints the button's highlight and returns the colour for its content. It must run before the
    // text or arrow is drawn, or the fill would cover it, and before the final pen is set, as it
    // can leave the painter without one.
    const auto button = [&](const QRect& rect, Target::Kind kind) {
        const Target target{kind};
        if (IsEnabled(target) && (hovered_ == target || pressed_ == target)) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Color(SubtleFillColor));
            painter.drawRoundedRect(QRectF(rect).adjusted(2, 2, -2, -2), S::FieldCornerRadius, S::FieldCornerRadius);
            painter.setBrush(Qt::NoBrush);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        // On the decade page the title can no longer be clicked, but it keeps the normal text
        // colour because it still names the page.
        return IsEnabled(target) || kind == Target::Kind::Title ? Color(TextFillColorPrimary) : Color(TextFillColorDisabled);
    };
    const QRect title = TitleRect();
    painter.setPen(button(title, Target::Kind::Title));
    painter.drawText(title.adjusted(kTitlePadding, 0, -kTextMargin, 0), Qt::AlignLeft | Qt::AlignVCenter, TitleText());
    for (const bool up : {true, false}) {
        const QRect rect = up ? PreviousRect() : NextRect();
        const QColor color = button(rect, up ? Target::Kind::Previous : Target::Kind::Next);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The chevron's own centre is at (9, 4.5), so subtracting that puts it in the middle of
        // the button.
        painter.drawPath(Chevron(up).translated(QRectF(rect).center() - QPointF(9, 4.5)));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
}

void DropDownCalendar::PaintMonth(QPainter& painter) const
{
    const QRect titles = DayTitlesRect();
    const QStringList names = CalendarPage::DayTitles(locale());
    painter.setPen(Color(TextFillColorPrimary));
    for (int column = 0; column < CalendarPage::Columns; ++column) {
        // Only the horizontal position of the first row's cells is used, which lines each title up
        // with its column.
        const QRect slot = Slot(column);
        painter.drawText(QRect(slot.left(), titles.top(), slot.width(), titles.height()), Qt::AlignCenter, names.at(column));
    }
    for (int cell = 0; cell < CalendarPage::DaysShown; ++cell) {
        const QDate day = DayAt(cell);
        PaintCell(painter, Slot(cell), QString::number(day.day()), {Target::Kind::Cell, cell}, day == selected_);
    }
}

void DropDownCalendar::PaintCells(QPainter& painter) const
{
    const QLocale here = locale();
    // The cell to frame: June is cell 5 on the year page, and 2024 in a decade starting in 2020 is
    // also cell 5, since cell 0 belongs to the year before.
    const int shownCell = mode_ == Mode::Year ? shown_.month() - 1 : shown_.year() - CalendarPage::DecadeStart(shown_.year()) + 1;
    for (int cell = 0; cell < CalendarPage::Cells; ++cell)
        PaintCell(painter, Slot(cell), CalendarPage::CellText(mode_, shown_, cell, here), {Target::Kind::Cell, cell},
            cell == shownCell);
}

// A day, month or year: its fill (lighter for the neighbouring months' days), a frame while
// the pointer rests on it and the accent frame when selected; the text never changes colour
// but for a cell that cannot be picked.
void DropDownCalendar::PaintCell(
    QPainter& painter, const QRect& rect, const QString& text, const Target& target, bool selected) const
{
    const bool enabled = IsEnabled(target);
    painter.fillRect(rect, Color(IsInactive(target.Index) ? SubtleFillColorTertiary : SubtleFillColorSecondary));
    // The accent frame wins over the hover frame, and a selected cell that cannot be picked gets
    // neither.
    if (selected && enabled) {
        painter.setPen(QPen(Color(SystemAccentColor), 2));
        // A pen is centred on its path, so moving the rectangle in by half the pen's width, 1 here
        // and 0.5 for the hover frame, keeps the line inside the cell and off the grid.
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    } else if (enabled && hovered_ == target) {
        painter.setPen(QPen(Color(TextFillColorSecondary), 1));
        painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.setPen(Color(enabled ? TextFillColorPrimary : TextFillColorDisabled));
    painter.drawText(rect, Qt::AlignCenter, text);
}

}  // namespace orbalt
