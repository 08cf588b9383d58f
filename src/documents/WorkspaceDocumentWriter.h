#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Json/JsonWriter.h"
#include "documents/GridLayoutRecord.h"
#include "documents/StudyEntry.h"
#include "models/DefaultSettingsModel.h"
#include "models/EventGeneratorStudy.h"
#include "models/TimelineStudy.h"

namespace orbalt {

// Writes a workspace document from the models as they stand, entry by entry, without
// copying them first:
//     WorkspaceDocumentWriter writer(workspaceName, defaults);
//     for (each study in list order)
//         writer.AddStudy(model, &layout);          // or nullptr for a study without a layout
//     writer.AddTimeline(timelineModel, isLoaded);
//     std::string text = writer.Finish();           // UTF-8, no byte-order mark
// or, for a large workspace, straight into a file without a buffer of the document's size:
//     WorkspaceDocumentWriter writer(workspaceName, defaults, [&](std::string_view piece) { file.write(piece); });
//     ... writer.Finish();
// Nothing here may run while the models change. A value that cannot be written raises a
// DocumentError ("The workspace cannot be saved: member "AspectOrb" of study "X": ...");
// the writer is then of no further use.
class WorkspaceDocumentWriter {
public:
    WorkspaceDocumentWriter(std::string_view workspaceName, const DefaultSettingsModel& defaultSettings);
    // Hands the text to `sink` in pieces of about a megabyte as it is written. An IOError of
    // the sink reaches the caller as it is (the other failures become DocumentErrors).
    WorkspaceDocumentWriter(std::string_view workspaceName, const DefaultSettingsModel& defaultSettings,
                            std::function<void(std::string_view)> sink);
    WorkspaceDocumentWriter(const WorkspaceDocumentWriter&) = delete;
    WorkspaceDocumentWriter& operator=(const WorkspaceDocumentWriter&) = delete;

    void AddStudy(const EventGeneratorStudy& study, const GridLayoutRecord* layout);
    void AddTimeline(const TimelineStudy& timeline, bool isLoaded);
    // An entry as a read gave it.
    void Add(const StudyEntry& entry);
    // The whole text; with a sink, hands the rest to the sink and returns nothing.
    std::string Finish();

    // About the bytes a study's entry takes (a little more, never much less), and room for
    // that many: a caller that knows every study reserves once for the whole document.
    static std::size_t EstimateBytes(const EventGeneratorStudy& study);
    void Reserve(std::size_t bytes);

    static constexpr std::string_view DocumentName = "The workspace";

private:
    // Grows the text ahead of a study by about what it will take: a large workspace is
    // then written into memory taken once, not copied from block to block as it grows.
    void MakeRoomFor(const EventGeneratorStudy& study);
    void Begin(std::string_view workspaceName, const DefaultSettingsModel& defaultSettings);

    JsonWriter writer_;
    bool streamed_ = false;
};

}  // namespace orbalt
