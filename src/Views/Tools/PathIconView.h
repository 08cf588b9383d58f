#pragma once

#include <string>

#include <QWidget>

#include "controls/Styles/ThemeColor.h"

namespace orbalt {

// An icon of the application's icon library drawn in one theme colour at the widget's size,
// centred and kept in proportion: the big marks of the About box and of the empty content
// area. It paints with the theme in force, so it follows a theme switch by itself.
class PathIconView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PathIconView)

public:
    PathIconView(std::string key, ThemeColor color, QWidget* parent = nullptr);

    const std::string& Key() const { return key_; }
    ThemeColor Color() const { return color_; }
    // The drawing's opacity, 1 unless set.
    void SetOpacity(double opacity);
    double Opacity() const { return opacity_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string key_;
    ThemeColor color_;
    double opacity_ = 1.0;
};

}  // namespace orbalt
