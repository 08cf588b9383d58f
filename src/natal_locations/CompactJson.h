#pragma once

#include <string>
#include <string_view>

namespace orbalt {

// The text of a JSON document without its layout: the white space between tokens goes, the
// strings stay as they are. The shared lists are stored this way, one line with no blanks,
// while the writer lays documents out with indents.
std::string CompactJson(std::string_view text);

}  // namespace orbalt
