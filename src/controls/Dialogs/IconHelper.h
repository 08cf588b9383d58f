#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QString>

namespace orbalt {

// Window icons drawn from vector geometries: the geometry fills (1 - padding) of a 32 x 32
// icon in its larger dimension, centred, keeping its aspect ratio, in the theme's secondary
// text colour.
class IconHelper {
public:
    static constexpr int IconSize = 32;

    // The icon of a geometry known under a key (the message dialogs' three, those registered
    // here, and the application's icon library); none for an unknown key or an empty
    // geometry. The colour is the current theme's "TextFillColorSecondary".
    static QIcon CreateWindowIconFromStreamGeometry(const QString& key, double padding);

    // The same for a geometry and colour given directly; a null pixmap for an empty geometry.
    static QPixmap Render(const QPainterPath& geometry, double padding, const QColor& colour);

    // Makes a geometry known under a key (the application's resources register theirs;
    // the message dialogs' three are known from the start).
    static void RegisterGeometry(const QString& key, const QPainterPath& geometry);
    static bool HasGeometry(const QString& key);
};

}  // namespace orbalt
