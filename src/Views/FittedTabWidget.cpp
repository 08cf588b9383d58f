#include "Views/FittedTabWidget.h"

#include <algorithm>

#include <QStyleOptionTabWidgetFrame>

namespace orbalt {

namespace {

// How much taller the tallest page is than the page shown, by the measure given.
template <typename Measure>
int ExcessHeight(const QTabWidget& tabs, Measure measure)
{
    const QWidget* shown = tabs.currentWidget();
    if (shown == nullptr)
        return 0;
    int tallest = 0;
    for (int index = 0; index < tabs.count(); ++index)
        if (const QWidget* page = tabs.widget(index); page != nullptr && tabs.isTabVisible(index))
            tallest = std::max(tallest, measure(*page));
    return std::max(0, tallest - measure(*shown));
}

}  // namespace

FittedTabWidget::FittedTabWidget(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize FittedTabWidget::sizeHint() const
{
    QSize size = QTabWidget::sizeHint();
    size.rheight() -= ExcessHeight(*this, [](const QWidget& page) { return page.sizeHint().height(); });
    return size;
}

QSize FittedTabWidget::minimumSizeHint() const
{
    QSize size = QTabWidget::minimumSizeHint();
    size.rheight() -= ExcessHeight(*this, [](const QWidget& page) { return page.minimumSizeHint().height(); });
    return size;
}

int FittedTabWidget::PageFrameWidth() const
{
    // As the tab widget sizes itself around a page wider than its tabs.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QSize page(1000, 1000);
    return style()->sizeFromContents(QStyle::CT_TabWidget, &option, page, this).width() - page.width();
}

}  // namespace orbalt
