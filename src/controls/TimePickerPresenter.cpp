/*
 * Offers an hour and a minute list and reports the user's decision by signals, without closing
 * anything itself. The owner reads Time() when Confirmed arrives, while the lists still exist.
 */
#include "controls/TimePickerPresenter.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace orbalt {

namespace {

// Fills a list with two-digit numbers from 00 so that the row index is the value: row 7 shows
// "07". Time() depends on this, so rows must not be sorted or left out.
QListWidget* Column(int count, int current, QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')), list);
        item->setTextAlignment(Qt::AlignCenter);
    }
    list->setCurrentRow(current);
    list->setFixedWidth(56);
    list->setFixedHeight(7 * 24);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shows the starting value in the middle; with the scroll bar hidden it could otherwise be out
    // of sight.
    list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
    return list;
}

}  // namespace

TimePickerPresenter::TimePickerPresenter(const QTime& time, QWidget* parent)
    : QWidget(parent),
      hours_(Column(24, time.hour(), this, QStringLiteral("PART_HourSelector"))),
      minutes_(Column(60, time.minute(), this, QStringLiteral("PART_MinuteSelector"))),
      accept_(new QPushButton(QStringLiteral("\u2713"), this)),
      dismiss_(new QPushButton(QStringLiteral("\u2715"), this))
{
    accept_->setObjectName(QStringLiteral("PART_AcceptButton"));
    dismiss_->setObjectName(QStringLiteral("PART_DismissButton"));
    accept_->setToolTip(tr("Accept"));
    dismiss_->setToolTip(tr("Dismiss"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(hours_, 0, 0);
    layout->addWidget(minutes_, 0, 1);
    layout->addWidget(accept_, 1, 0);
    layout->addWidget(dismiss_, 1, 1);
    connect(accept_, &QPushButton::clicked, this, &TimePickerPresenter::Confirmed);
    connect(dismiss_, &QPushButton::clicked, this, &TimePickerPresenter::Dismissed);
    // Activating a row in either list accepts the whole time, not just that column.
    connect(hours_, &QListWidget::itemActivated, this, &TimePickerPresenter::Confirmed);
    connect(minutes_, &QListWidget::itemActivated, this, &TimePickerPresenter::Confirmed);
    setFocusProxy(hours_);
}

QTime TimePickerPresenter::Time() const
{
    // A list without a current row reports -1, which would make the time invalid, so it counts as
    // 0.
    return QTime(std::max(hours_->currentRow(), 0), std::max(minutes_->currentRow(), 0), 0);
}

// Receives keys that the focused child did not use up; others go on to the base class.
void TimePickerPresenter::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit Dismissed();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit Confirmed();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orbalt
