#pragma once

#include <QDate>
#include <QWidget>

#include "controls/Logic/CalendarPage.h"

namespace orbalt {

// The calendar of the date box's drop-down. The header holds the title (month and year, the
// year, or the decade) on the left over five sevenths of the width, and the up arrow
// (previous page) and the down arrow (next page) on the right; below it the month in six
// week rows under the weekday titles, or the twelve months of a year, or twelve years of a
// decade. A click on the title goes from the month to its year and to its decade, a click on
// a month or a year back down. The calendar sizes itself so that every title of its locale
// and every cell show whole, and paints in the colours of the theme in force at each paint,
// so a theme switch reaches it while it is open.
// A click on a day picks it. The arrow keys move the selected day (the page follows it),
// Page Up and Page Down by a month, Home and End to the month's first and last day; Enter or
// Space picks the selected day. Ctrl+Up and Ctrl+Down go to the larger and the smaller page.
class DropDownCalendar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropDownCalendar)

public:
    using Mode = CalendarPage::Mode;

    explicit DropDownCalendar(QWidget* parent = nullptr);

    // The days that may be picked; the others show disabled.
    void SetDateRange(const QDate& first, const QDate& last);
    QDate MaximumDate() const { return last_; }

    // The selected day, framed in the accent colour; its month's page shows.
    void SetSelectedDate(const QDate& date);
    QDate SelectedDate() const { return selected_; }

    Mode DisplayMode() const { return mode_; }
    int YearShown() const { return shown_.year(); }
    int MonthShown() const { return shown_.month(); }

    QString TitleText() const;
    // The header's three buttons.
    QRect TitleRect() const;
    QRect PreviousRect() const;
    QRect NextRect() const;
    // The width the title text has in its button, after the button's padding.
    int TitleTextRoom() const;
    // The row of the weekday titles over the days.
    QRect DayTitlesRect() const;
    // The first of the 42 days of the month page (first week row, first column).
    QDate FirstDayShown() const;
    // Where the month page draws a day; empty for a day not on it or while another page shows.
    QRect DayRect(const QDate& day) const;
    // Where the year or decade page draws its cell 0 to 11, row by row.
    QRect CellRect(int cell) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A day was clicked, or Enter or Space pressed on the selected day.
    void DatePicked(QDate date);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A place of the calendar that a click acts on.
    struct Target {
        enum class Kind { None, Title, Previous, Next, Cell };
        Kind Part = Kind::None;
        int Index = -1;  // the cell: 0 to 41 on the month page, 0 to 11 on the others
        bool operator==(const Target&) const = default;
    };

    QRect Inner() const;
    QRect Body() const;
    // The stroke-coloured band the cells lie on.
    QRect Band() const;
    QRect Slot(int index) const;
    Target TargetAt(const QPoint& point) const;
    bool IsEnabled(const Target& target) const;
    bool IsInactive(int cell) const;
    void Activate(const Target& target);
    QDate DayAt(int cell) const;
    QDate PageFirstDay() const;
    QDate PageLastDay() const;
    QDate ClampedMonth(const QDate& date) const;
    void ShowPage(Mode mode, const QDate& month);
    void Turn(int pages);
    void ZoomOut();
    void Select(const QDate& date);
    bool HandleMonthKey(const QKeyEvent& event);
    bool HandleCellKey(const QKeyEvent& event);
    void PaintHeader(QPainter& painter) const;
    void PaintMonth(QPainter& painter) const;
    void PaintCells(QPainter& painter) const;
    void PaintCell(QPainter& painter, const QRect& rect, const QString& text, const Target& target, bool selected) const;

    QDate first_;
    QDate last_;
    QDate selected_;
    // The first day of the month shown (the year's or the decade's page holds it).
    QDate shown_;
    Mode mode_ = Mode::Month;
    Target hovered_;
    Target pressed_;
};

}  // namespace orbalt
