#include "controls/SteadyScrollArea.h"

#include <QEvent>
#include <QScrollBar>

namespace orbalt {

SteadyScrollArea::SteadyScrollArea(QWidget* parent) : QScrollArea(parent)
{
    // The bar shows when the range opens: while it is closed, the margin stands in for it.
    // Queued: the range changes in the middle of the area's own layout, which would size the
    // content afterwards for the viewport it had before the margin changed.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &SteadyScrollArea::KeepScrollBarRoom,
            Qt::QueuedConnection);
    KeepScrollBarRoom();
}

void SteadyScrollArea::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    // Another theme may draw the bar wider or narrower.
    if (event->type() == QEvent::StyleChange)
        KeepScrollBarRoom();
}

void SteadyScrollArea::KeepScrollBarRoom()
{
    const QScrollBar* bar = verticalScrollBar();
    const bool barShown = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                          (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    const int room = barShown || verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : bar->sizeHint().width();
    const QMargins margins = layoutDirection() == Qt::RightToLeft ? QMargins(room, 0, 0, 0) : QMargins(0, 0, room, 0);
    if (viewportMargins() != margins)
        setViewportMargins(margins);
}

}  // namespace orbalt
