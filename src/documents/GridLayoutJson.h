#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/GridLayoutRecord.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of a grid layout: {"ColumnLayouts": [{"Identifier", "DisplayIndex",
// "IsVisible"}, ...]}, as a member of a study entry and as the whole of a default-layout
// file ("SignIngressesDataGridLayout.json" and the like).
class GridLayoutJson {
public:
    static void Write(JsonWriter& writer, const GridLayoutRecord& layout);
    // An object. "ColumnLayouts": null reads as no columns and is written back as null while
    // there are none (the stored values' rule for a null list); in a column a missing
    // "Identifier" reads as null (which names no column and is written back as null), a
    // missing "DisplayIndex" as 0 and a missing "IsVisible" as false. Display indexes are
    // kept as they stand.
    static GridLayoutRecord Read(JsonReader& reader);

    // A default-layout file's whole text.
    static std::string WriteDocument(const GridLayoutRecord& layout);
    // Nothing for a file holding the literal null; DocumentError "The grid layout file is
    // not valid: ..." for anything else that is not a layout.
    static std::optional<GridLayoutRecord> ReadDocument(std::string_view text);
};

}  // namespace orbalt
