#include "workspace/StudyEntryMapper.h"

#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/StudyEntryJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/EventsHeldBack.h"
#include "workspace/StudyWorkspaceBase.h"
#include "workspace/TimelineStudyViewModel.h"

namespace orbalt {

std::unique_ptr<StudyViewModel> StudyEntryMapper::CreateViewModel(StudyEntry entry, const StudyServices& services)
{
    if (entry.Timeline)
        return std::make_unique<TimelineStudyViewModel>(std::shared_ptr<TimelineStudy>(std::move(entry.Timeline)),
                                                        services);
    if (!entry.Study)
        throw ArgumentError("The study entry holds no study.", "entry");
    std::unique_ptr<KindStudyViewModel> study =
        StudyKindTable::CreateViewModel(std::shared_ptr<EventGeneratorStudy>(std::move(entry.Study)), services);
    // A stored null layout and a missing one both leave the study without a layout of its own:
    // its form then takes the kind's default layout. A null one is written back as null.
    if (entry.LayoutState == StoredLayout::Present)
        study->LoadDataGridLayout(entry.DataGridLayout);
    else if (entry.LayoutState == StoredLayout::Null)
        study->KeepNullDataGridLayout();
    return study;
}

void StudyEntryMapper::Write(WorkspaceDocumentWriter& writer, StudyViewModel& study)
{
    if (auto* timeline = qobject_cast<TimelineStudyViewModel*>(&study)) {
        writer.AddTimeline(timeline->TimelineStudy(), timeline->IsLoaded());
        return;
    }
    auto* generator = qobject_cast<EventGeneratorStudyViewModel*>(&study);
    if (generator == nullptr)
        throw ArgumentError("The study is of no known kind.", "study");
    const GridLayoutRecord layout = generator->DataGridLayoutRecord();
    writer.AddStudy(generator->EventModel(), generator->IsDataGridLayoutNull() ? nullptr : &layout);
}

StudyEntry StudyEntryMapper::Entry(StudyViewModel& study, std::size_t index)
{
    const std::string_view document = WorkspaceDocumentWriter::DocumentName;
    // Every study is taken as a copied study is: its stored text read back, which is short
    // without the events, so that the entry holds each member as the study writes it (a list
    // or a name read as null included).
    std::string text;
    EventGeneratorStudy* model = nullptr;
    if (auto* timeline = qobject_cast<TimelineStudyViewModel*>(&study)) {
        JsonWriter writer;
        StudyEntryJson::WriteTimeline(writer, timeline->TimelineStudy(), timeline->IsLoaded(), document);
        text = writer.TakeText();
    } else {
        auto* generator = qobject_cast<EventGeneratorStudyViewModel*>(&study);
        if (generator == nullptr)
            throw ArgumentError("The study is of no known kind.", "study");
        model = &generator->EventModel();
        const GridLayoutRecord layout = generator->DataGridLayoutRecord();
        const EventsHeldBack heldBack(*model);
        JsonWriter writer;
        StudyEntryJson::Write(writer, *model, generator->IsDataGridLayoutNull() ? nullptr : &layout, document);
        text = writer.TakeText();
    }
    JsonReader reader(text);
    StudyEntry entry = StudyEntryJson::Read(reader, index, document);
    if (model == nullptr) {
        if (!entry.Timeline)
            throw InvalidOperationError("The timeline could not be taken for the save.");
        return entry;
    }
    if (!entry.Study)
        throw InvalidOperationError("The study could not be taken for the save.");
    entry.Study->SetEvents(model->Events());
    return entry;
}

}  // namespace orbalt
