#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "controls/Styles/ControlGeometry.h"

namespace orbalt {

// Image files for the few marks a style sheet can only take from a file (a combo box's
// drop-down chevron): each outline drawn once in a theme colour, at one and two times its
// size, into a folder that lives as long as this object.
class StyleImages {
public:
    StyleImages();
    StyleImages(const StyleImages&) = delete;
    StyleImages& operator=(const StyleImages&) = delete;

    // The path of the image of `geometry` in `color`, `size` device-independent pixels,
    // written on first use; empty when the folder cannot be written.
    QString File(ControlGeometry geometry, const QColor& color, QSize size);

private:
    QTemporaryDir folder_;
};

}  // namespace orbalt
