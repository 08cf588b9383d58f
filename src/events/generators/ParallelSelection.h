#pragma once

namespace orbalt {

// Which crossings a parallel search reports: the concrete generator class of each family
// stands for one choice, and the study's generator factory picks the class.
enum class ParallelSelection {
    // Parallels and contraparallels: every event that either choice alone reports, also
    // when a pair crosses both in one step.
    Both,
    ParallelsOnly,
    ContraparallelsOnly,
};

}  // namespace orbalt
