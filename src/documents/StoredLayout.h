#pragma once

namespace orbalt {

// What a study entry held as its grid layout: no "DataGridLayout" member (the view model
// keeps the new, empty layout it makes), the literal null (the study has no layout), or a
// layout.
enum class StoredLayout { Absent, Null, Present };

}  // namespace orbalt
