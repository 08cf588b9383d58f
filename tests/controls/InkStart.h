#pragma once

#include <cstdlib>

#include <QImage>
#include <QRect>

namespace orbalt::test {

// The first column, from the left, in `area` of `picture` where a pixel stands out from the
// area's background (sampled just inside its left edge): where the area's text begins.
inline int InkStart(const QImage& picture, const QRect& area)
{
    const auto lightness = [&picture](int x, int y) { return picture.pixelColor(x, y).lightness(); };
    for (int x = area.left() + 3; x < area.right(); ++x)
        for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
            if (std::abs(lightness(x, y) - lightness(area.left() + 3, y)) > 60)
                return x - area.left();
    return -1;
}

}  // namespace orbalt::test
