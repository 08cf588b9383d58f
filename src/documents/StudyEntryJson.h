#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "documents/GridLayoutRecord.h"
#include "documents/StudyEntry.h"
#include "models/EventGeneratorStudy.h"
#include "models/TimelineStudy.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of one study entry, the element of a workspace's "StudyViewModels" and
// the text of a copied study:
//     {"$type": "SignIngressesStudyViewModel", "SignIngressesStudy": {...}, "DataGridLayout": {...}, "Id": "..."}
//     {"$type": "TimelineStudyViewModel", "TimelineStudy": {...}, "IsLoaded": true, "Id": "..."}
// "$type" must come first and be one of the 43 view-model class names, letter case
// counting. The entry's "Id" is written but not read: the study's identity is its record's.
class StudyEntryJson {
public:
    // `document` names the document in messages ("The workspace"). A null layout is
    // written as null. Raises DocumentError naming the study and the member that cannot
    // be written.
    static void Write(JsonWriter& writer, const EventGeneratorStudy& study, const GridLayoutRecord* layout,
                      std::string_view document);
    static void WriteTimeline(JsonWriter& writer, const TimelineStudy& timeline, bool isLoaded,
                              std::string_view document);
    // An entry as StudyEntry holds it (Absent writes a new, empty layout).
    static void Write(JsonWriter& writer, const StudyEntry& entry, std::string_view document);

    // Reads the entry at the reader's position; `index` counts the entries from 0 to name
    // a study whose name cannot be read. Raises DocumentError ("<document> is not valid:
    // ...") naming the study.
    static StudyEntry Read(JsonReader& reader, std::size_t index, std::string_view document);

    // A copied study: the entry's own text, and back.
    static std::string WriteDocument(const EventGeneratorStudy& study, const GridLayoutRecord* layout);
    static std::string WriteDocument(const TimelineStudy& timeline, bool isLoaded);
    static StudyEntry ReadDocument(std::string_view text);
};

}  // namespace orbalt
