#include "documents/WorkspaceDocumentWriter.h"

#include <algorithm>

#include "base/Errors.h"
#include "documents/DefaultSettingsJson.h"
#include "documents/DocumentError.h"
#include "documents/StudyEntryJson.h"

namespace orbalt {

WorkspaceDocumentWriter::WorkspaceDocumentWriter(std::string_view workspaceName,
                                                 const DefaultSettingsModel& defaultSettings)
{
    Begin(workspaceName, defaultSettings);
}

WorkspaceDocumentWriter::WorkspaceDocumentWriter(std::string_view workspaceName,
                                                 const DefaultSettingsModel& defaultSettings,
                                                 std::function<void(std::string_view)> sink)
    : streamed_(true)
{
    writer_.SetSink(std::move(sink));
    Begin(workspaceName, defaultSettings);
}

void WorkspaceDocumentWriter::Begin(std::string_view workspaceName, const DefaultSettingsModel& defaultSettings)
{
    try {
        writer_.BeginObject();
        writer_.Key("Workspace");
        writer_.BeginObject();
        writer_.Key("Name");
        writer_.String(workspaceName);
        writer_.EndObject();
        writer_.Key("DefaultSettingsModel");
        DefaultSettingsJson::Write(writer_, defaultSettings);
        writer_.Key("StudyViewModels");
        writer_.BeginArray();
    } catch (const IOError&) {
        // Where the text goes failed, not a value.
        throw;
    } catch (const std::exception& error) {
        throw DocumentError::FromWriting(DocumentName, error.what());
    }
}

std::size_t WorkspaceDocumentWriter::EstimateBytes(const EventGeneratorStudy& study)
{
    // Each event's texts, with room for escapes (a non-ASCII character takes six bytes),
    // and its member names, indentation and instants.
    constexpr std::size_t EventFrame = 400;
    constexpr std::size_t MetricFrame = 24;
    std::size_t bytes = 64 * 1024;
    for (const auto& event : study.Events()) {
        if (!event)
            continue;
        // A sentence with fields is written twice: as read here and in its form; one read from a
        // document as its text and the form stored beside it.
        const std::size_t sentence = event->DescriptionForm().size();
        std::size_t texts = event->EventTypeName().size() +
                            (event->IsDescriptionForm() ? 2 * sentence
                                                        : sentence + (event->Stored() != nullptr ? event->Stored()->FormText.size() : 0));
        for (const std::string& metric : event->EventMetrics())
            texts += metric.size();
        bytes += EventFrame + MetricFrame * event->EventMetrics().size() + texts * 3 / 2;
    }
    return bytes;
}

void WorkspaceDocumentWriter::Reserve(std::size_t bytes)
{
    if (!streamed_ && bytes > writer_.Text().capacity())
        writer_.Reserve(bytes);
}

void WorkspaceDocumentWriter::MakeRoomFor(const EventGeneratorStudy& study)
{
    if (streamed_)
        return;
    std::size_t needed = writer_.Text().size() + EstimateBytes(study);
    std::size_t capacity = writer_.Text().capacity();
    if (needed > capacity)
        writer_.Reserve(std::max(needed, capacity * 2));
}

void WorkspaceDocumentWriter::AddStudy(const EventGeneratorStudy& study, const GridLayoutRecord* layout)
{
    MakeRoomFor(study);
    StudyEntryJson::Write(writer_, study, layout, DocumentName);
}

void WorkspaceDocumentWriter::AddTimeline(const TimelineStudy& timeline, bool isLoaded)
{
    StudyEntryJson::WriteTimeline(writer_, timeline, isLoaded, DocumentName);
}

void WorkspaceDocumentWriter::Add(const StudyEntry& entry)
{
    if (entry.Study)
        MakeRoomFor(*entry.Study);
    StudyEntryJson::Write(writer_, entry, DocumentName);
}

std::string WorkspaceDocumentWriter::Finish()
{
    writer_.EndArray();
    writer_.EndObject();
    if (streamed_) {
        writer_.Flush();
        return {};
    }
    return writer_.TakeText();
}

}  // namespace orbalt
