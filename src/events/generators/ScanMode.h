#pragma once

namespace orbalt {

// How a crossing search walks its sample grid. Both find the same events: Adaptive leaves
// out the samples at which no crossing can have happened yet (or predicts each crossing and
// refines it on the library's speeds) and so calls the library far less often; FixedGrid
// takes every sample of the grid and is kept as the reference the adaptive walk answers to.
enum class ScanMode {
    Adaptive,
    FixedGrid,
};

}  // namespace orbalt
