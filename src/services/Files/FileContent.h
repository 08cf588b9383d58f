#pragma once

#include <cstddef>
#include <string_view>

#include "base/PageMemory.h"

namespace orbalt {

// The whole content of a file read in one go, in memory of its own (see PageMemory).
struct FileContent {
    PageMemory Memory;
    std::size_t Size = 0;

    std::string_view Text() const { return std::string_view(Memory.Data(), Size); }
};

}  // namespace orbalt
