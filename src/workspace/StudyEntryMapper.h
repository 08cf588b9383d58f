#pragma once

// How to use
// ----------
// Between the documents layer's plain study entries and the study view models: a read entry
// becomes the view model of its kind (or the timeline), and a view model is written as its
// entry. The workspace repository uses it for whole documents and the workspace's copy command
// for one study.
//
//     std::unique_ptr<StudyViewModel> study = StudyEntryMapper::CreateViewModel(std::move(entry), services);
//     StudyEntryMapper::Write(writer, *study);
//     StudyEntry entry = StudyEntryMapper::Entry(*study, index);   // to write on another thread

#include <cstddef>
#include <memory>

#include "documents/StudyEntry.h"
#include "viewmodels/StudyServices.h"

namespace orbalt {

class StudyViewModel;
class WorkspaceDocumentWriter;

class StudyEntryMapper {
public:
    StudyEntryMapper() = delete;

    // The view model of the entry's study, with the entry's grid layout. A timeline is not yet
    // linked to a workspace (the caller links it once the workspace exists). An entry of no
    // known kind is an argument error.
    static std::unique_ptr<StudyViewModel> CreateViewModel(StudyEntry entry, const StudyServices& services);

    // Adds the study's entry: its model (with its events) and grid layout, or the timeline's
    // record and loaded flag.
    static void Write(WorkspaceDocumentWriter& writer, StudyViewModel& study);

    // The study's entry as plain data of its own, which another thread may write while the view
    // model goes on: the model's settings and the layout copied, the events shared with the
    // model (they never change once found). `index` is the study's place in the workspace, for
    // messages. A value that cannot be written raises the DocumentError of a workspace save.
    static StudyEntry Entry(StudyViewModel& study, std::size_t index);
};

}  // namespace orbalt
