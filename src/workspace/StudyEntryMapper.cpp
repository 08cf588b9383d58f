#include "workspace/StudyEntryMapper.h"

#include "base/Errors.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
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

}  // namespace orbalt
