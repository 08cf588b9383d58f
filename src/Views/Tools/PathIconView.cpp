/*
 * Paints one library icon across the whole widget, looking its colour up at each paint instead of
 * storing it.
 */
#include "Views/Tools/PathIconView.h"

#include <QPainter>

#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

PathIconView::PathIconView(std::string key, ThemeColor color, QWidget* parent)
    : QWidget(parent), key_(std::move(key)), color_(color)
{
    // Clicks pass through to whatever lies beneath, and the keyboard focus skips the mark.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PathIconView::SetOpacity(double opacity)
{
    opacity_ = opacity;
    update();
}

void PathIconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    IconLibrary::Paint(painter, QRectF(rect()), key_, ThemeManager::CurrentColor(color_));
}

}  // namespace orbalt
