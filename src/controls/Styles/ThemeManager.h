#pragma once

#include <memory>

#include <QColor>
#include <QObject>

#include "controls/Styles/ThemeColor.h"
#include "controls/Styles/ThemeVariant.h"

namespace orbalt {

class FocusWithinTracker;
class StyleImages;

// Applies a theme to the application: the base style (once), the theme's palette and its
// style sheet; then tells everyone who paints with theme colours of their own to repaint.
// The stored theme setting belongs to the services; this is the side that applies it.
class ThemeManager : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThemeManager)

public:
    // The one manager, created on first use as a child of the application.
    static ThemeManager& Instance();

    // Applies Light or Dark to the running application. Every open window is re-polished
    // and repainted; ThemeChanged follows.
    void Apply(ThemeVariant variant);

    ThemeVariant Variant() const { return variant_; }

    // The theme in force and its colours, for code that paints: Light until a theme has
    // been applied.
    static ThemeVariant CurrentVariant();
    static QColor CurrentColor(ThemeColor color);

signals:
    // After a theme has been applied. Widgets that cache anything drawn in theme colours
    // (pixmaps, window icons) rebuild it here.
    void ThemeChanged(orbalt::ThemeVariant variant);

private:
    explicit ThemeManager(QObject* parent);
    ~ThemeManager() override;

    ThemeVariant variant_ = ThemeVariant::Light;
    bool styleInstalled_ = false;
    FocusWithinTracker* focusWithin_ = nullptr;
    std::unique_ptr<StyleImages> images_;
};

}  // namespace orbalt
