#pragma once

namespace orbalt {

// Which crossings a parallel search reports: the concrete generator class of each family
// stands for one choice, and the study's generator factory picks the class.
enum class ParallelSelection {
    // Parallels and contraparallels; the parallel is tested first, so in a step in which a
    // pair crosses both only the parallel is examined.
    Both,
    ParallelsOnly,
    ContraparallelsOnly,
};

}  // namespace orbalt
