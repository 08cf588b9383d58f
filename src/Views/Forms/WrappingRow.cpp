#include "Views/Forms/WrappingRow.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>

namespace orbalt {

namespace {

int SmallestWidth(const QWidget& widget)
{
    return std::max(widget.minimumWidth(), widget.minimumSizeHint().width());
}

}  // namespace

WrappingRow::WrappingRow(QWidget* leading, QWidget* trailing, int gap, QWidget* parent)
    : QWidget(parent), leading_(leading), trailing_(trailing), gap_(gap), grid_(new QGridLayout(this))
{
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(gap);
    grid_->setVerticalSpacing(gap);
    grid_->setColumnStretch(1, 1);
    Place(false);
}

QSize WrappingRow::minimumSizeHint() const
{
    // As narrow as the wider group: below one row's width the groups take two rows.
    const QSize shown = QWidget::minimumSizeHint();
    return {std::max(SmallestWidth(*leading_), SmallestWidth(*trailing_)), shown.height()};
}

bool WrappingRow::event(QEvent* event)
{
    // A group that asks for another width may fit beside the other now, or no longer.
    if (event->type() == QEvent::LayoutRequest)
        Arrange();
    return QWidget::event(event);
}

void WrappingRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

int WrappingRow::OneRowWidth() const
{
    return SmallestWidth(*leading_) + gap_ + SmallestWidth(*trailing_);
}

void WrappingRow::Arrange()
{
    const bool wrapped = width() < OneRowWidth();
    if (wrapped != wrapped_)
        Place(wrapped);
}

void WrappingRow::Place(bool wrapped)
{
    wrapped_ = wrapped;
    grid_->removeWidget(leading_);
    grid_->removeWidget(trailing_);
    grid_->addWidget(leading_, 0, 0);
    if (wrapped)
        grid_->addWidget(trailing_, 1, 0, 1, 3, Qt::AlignRight);
    else
        grid_->addWidget(trailing_, 0, 2);
    updateGeometry();
}

}  // namespace orbalt
