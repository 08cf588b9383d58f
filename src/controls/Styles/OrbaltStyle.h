#pragma once

#include <QProxyStyle>

namespace orbalt {

// The application's base style: Fusion, so that the style sheet behaves alike everywhere,
// with the marks a style sheet could only draw from image files painted here in the theme's
// colours (check boxes, toggle and theme switches, chevrons), no focus rectangles, and the
// style classes' behaviours given to every widget it polishes (StyleClassBehaviours).
class OrbaltStyle : public QProxyStyle {
    Q_OBJECT

public:
    OrbaltStyle();

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

}  // namespace orbalt
