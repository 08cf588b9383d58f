/*
 * Joins the three part tables in order into one static vector on the first call; it does not
 * change afterwards, so the spans returned stay valid.
 */
#include "controls/Styles/IconGeometry.h"

#include <vector>

namespace orbalt {

std::span<const IconGeometry> ApplicationIconTable()
{
    static const std::vector<IconGeometry> table = [] {
        std::vector<IconGeometry> all;
        for (const std::span<const IconGeometry> part : {CommandIconTable(), StudyIconTable(), AstrologyIconTable()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return table;
}

}  // namespace orbalt
