#pragma once

#include <string>
#include <string_view>

namespace orbalt {

// A JSON text in which equal values are spelled alike, for telling whether two stored texts
// hold the same values: another program may write a number its own way ("-0.0" for 0, "1e1"
// for 10, "90.0" for 90), and a value read back as the same number is no change. Every number
// is spelled as the documents spell its value, zero always "0" (the sign of a zero is no part
// of a latitude, an orb or an angle); whitespace between tokens goes; strings stay as written.
// The text is not checked: what is no JSON gives some key of its own.
class JsonValueKey {
public:
    JsonValueKey() = delete;

    static std::string Of(std::string_view text);
};

}  // namespace orbalt
