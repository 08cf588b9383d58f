/*
 * Turns a vector path found by its key into a square window icon. A table shared by the whole
 * process is searched first, then the icon library, and Render scales, centres and fills the path
 * found. The colour is fixed when the icon is made, so a caller must create the icon again after a
 * theme change.
 */
#include "controls/Dialogs/IconHelper.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

#include "controls/Dialogs/DialogIconGeometries.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

namespace {

std::map<QString, QPainterPath>& Geometries()
{
    static std::map<QString, QPainterPath> geometries = {
        {QStringLiteral("ErrorDialogGeometry"), DialogIconGeometries::Error()},
        {QStringLiteral("InformationDialogGeometry"), DialogIconGeometries::Information()},
        {QStringLiteral("QuestionDialogGeometry"), DialogIconGeometries::Question()},
    };
    return geometries;
}

}  // namespace

void IconHelper::RegisterGeometry(const QString& key, const QPainterPath& geometry)
{
    // A key already present is overwritten, the three starting ones included. Icons made earlier
    // keep their old shape.
    Geometries()[key] = geometry;
}

bool IconHelper::HasGeometry(const QString& key)
{
    return Geometries().count(key) > 0;
}

QPixmap IconHelper::Render(const QPainterPath& geometry, double padding, const QColor& colour)
{
    const QRectF bounds = geometry.boundingRect();
    // A path without width or height, such as one horizontal line, would make the scale below
    // divide by zero.
    if (bounds.width() <= 0.0 || bounds.height() <= 0.0)
        return {};
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    // With padding 0.1 the target is 0.9 * 32 = 28.8. A 48 x 24 path gets the scale min(0.6, 1.2)
    // = 0.6 and is drawn 28.8 x 14.4.
    const double target = (1.0 - std::clamp(padding, 0.0, 1.0)) * IconSize;
    const double scale = std::min(target / bounds.width(), target / bounds.height());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the scale, so these offsets are in icon pixels. In the same example the margins
    // are 1.6 at the sides and 8.8 above and below.
    painter.translate(-bounds.x() * scale + (IconSize - bounds.width() * scale) / 2.0,
                      -bounds.y() * scale + (IconSize - bounds.height() * scale) / 2.0);
    painter.scale(scale, scale);
    painter.fillPath(geometry, colour);
    return pixmap;
}

QIcon IconHelper::CreateWindowIconFromStreamGeometry(const QString& key, double padding)
{
    if (QCoreApplication::instance() == nullptr)
        return {};
    QPainterPath geometry;
    auto found = Geometries().find(key);
    // A registered geometry wins over one in the icon library with the same key.
    if (found != Geometries().end())
        geometry = found->second;
    else if (const std::string name = key.toStdString(); IconLibrary::Contains(name))
        geometry = IconLibrary::Path(name);
    else
        return {};
    QColor colour = ThemeManager::CurrentColor(ThemeColor::TextFillColorSecondary);
    if (!colour.isValid())
        colour = Qt::black;
    const QPixmap pixmap = Render(geometry, padding, colour);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace orbalt
