/*
 * Gives the header's inline cast a caller in separately compiled code.
 */
#include "planted/PlantedShapes.h"

namespace orbalt::planted {

int LibrarySideOf(const Shape& shape)
{
    return SideOf(shape);
}

}  // namespace orbalt::planted
