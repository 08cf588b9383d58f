/*
 * Holds the process's one signal object, built on first use.
 */
#include "controls/InputErrorSignal.h"

namespace orbalt {

InputErrorSignal& InputErrorSignal::Instance()
{
    static InputErrorSignal instance;
    return instance;
}

}  // namespace orbalt
