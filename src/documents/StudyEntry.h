#pragma once

#include <memory>
#include <string>

#include <QUuid>

#include "documents/GridLayoutRecord.h"
#include "documents/StoredLayout.h"
#include "models/EventGeneratorStudy.h"
#include "models/TimelineStudy.h"

namespace orbalt {

// One study of a workspace document, read into plain data: which view model it is for,
// its model, and what the view model keeps beside the model. Exactly one of Study and
// Timeline is set.
struct StudyEntry {
    // The entry's "$type": the class name of the study's view model
    // ("SignIngressesStudyViewModel", "TimelineStudyViewModel").
    std::string ViewModelType;
    // The model of one of the 42 event-generating kinds, of the type the view-model type
    // names without its "ViewModel".
    std::unique_ptr<EventGeneratorStudy> Study;
    // The timeline's model, for "TimelineStudyViewModel".
    std::unique_ptr<TimelineStudy> Timeline;
    // The grid layout of an event-generating study (see StoredLayout); DataGridLayout holds
    // it when LayoutState is Present.
    StoredLayout LayoutState = StoredLayout::Absent;
    GridLayoutRecord DataGridLayout;
    // The timeline view model's loaded flag as it was saved; the view model does not take
    // it back (it loads again by itself).
    bool IsLoaded = false;

    // The study's identity: its model's id.
    QUuid Id() const { return Study ? Study->Id() : Timeline ? Timeline->Id() : QUuid(); }
    const std::string& Name() const;
};

}  // namespace orbalt
