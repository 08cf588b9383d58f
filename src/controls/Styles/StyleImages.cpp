/*
 * Draws a control outline in one colour into PNG files and hands back the path, so that a style
 * sheet rule can name it. File turns the request into a file name, returns at once when that file
 * is already there, and otherwise has Write paint the outline twice, at single and at double size.
 * The files sit in a temporary folder owned by the object, so a returned path is good only while
 * the object lives.
 */
#include "controls/Styles/StyleImages.h"

#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>

#include "controls/Styles/IconLibrary.h"

namespace orbalt {
namespace {

Q_LOGGING_CATEGORY(styleImagesLog, "orbalt.styles")

bool Write(const QString& path, ControlGeometry geometry, const QColor& color, QSize size, int scale)
{
    // The pixel size grows with the scale: a 10x5 mark is painted on 10x5 pixels at scale 1 and on
    // 20x10 at scale 2.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before the outline is painted over
    // it.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        IconLibrary::Paint(painter, QRectF(QPointF(), QSizeF(size * scale)), geometry, color);
    }
    return image.save(path, "PNG");
}

}  // namespace

// QTemporaryDir replaces the XXXXXX with characters that make the folder unique, so two running
// instances do not write into each other's files.
StyleImages::StyleImages()
    : folder_(QDir::tempPath() + QStringLiteral("/orbalt-styles-XXXXXX"))
{
}

QString StyleImages::File(ControlGeometry geometry, const QColor& color, QSize size)
{
    if (!folder_.isValid())
        return {};
    // The name holds everything that changes the picture, so it serves as the cache key. HexArgb
    // puts the alpha first and mid(1) drops the '#': an opaque black 10x5 mark ends in
    // "-ff000000-10x5".
    const QString name = QStringLiteral("%1-%2-%3x%4")
                             .arg(static_cast<int>(geometry))
                             .arg(color.name(QColor::HexArgb).mid(1))
                             .arg(size.width())
                             .arg(size.height());
    const QString path = folder_.filePath(name + QStringLiteral(".png"));
    if (QFileInfo::exists(path))
        return path;
    // The @2x image is found beside the plain one on screens of twice the density.
    if (!Write(path, geometry, color, size, 1) || !Write(folder_.filePath(name + QStringLiteral("@2x.png")), geometry, color, size, 2)) {
        qCWarning(styleImagesLog) << "Cannot write the style image" << path;
        return {};
    }
    return path;
}

}  // namespace orbalt
