#pragma once

#include <string>
#include <variant>

#include <QIconEngine>

#include "controls/Styles/ControlGeometry.h"
#include "controls/Styles/ThemeColor.h"

namespace orbalt {

// Paints a vector outline in a theme colour chosen when it is painted: a QIcon built on it
// is recoloured by a theme switch at the next repaint, without being rebuilt.
class GlyphIconEngine : public QIconEngine {
public:
    using Outline = std::variant<std::string, ControlGeometry>;

    struct Colors {
        ThemeColor Normal;
        ThemeColor Disabled;
        ThemeColor Active;
    };

    GlyphIconEngine(Outline outline, Colors colors);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    ThemeColor ColorFor(QIcon::Mode mode) const;

    Outline outline_;
    Colors colors_;
};

}  // namespace orbalt
