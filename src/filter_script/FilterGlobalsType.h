#pragma once

#include <span>
#include <string_view>

namespace orbalt {

// One property of a globals class: a body whose position is computed at the event's
// instant (BodyNbr), or one of the event's own positions (EventIndex: Body and Body1 are
// 0, Body7 is 6).
struct FilterGlobalsMember {
    std::string_view Name;
    int BodyNbr = -1;
    int EventIndex = -1;
};

// What a compiled filter knows of its globals class: the class's name and its public
// members in declaration order. The names are the names a filter may use; a run reads the
// members of an object of this class into the context of the evaluation.
struct FilterGlobalsType {
    std::string_view Name;
    std::span<const FilterGlobalsMember> Properties;
    std::span<const FilterGlobalsMember> Fields;  // none for the two globals classes
};

}  // namespace orbalt
