#pragma once

// How to use
// ----------
// Makes the view model of any of the 42 event-generating study kinds around its model (a new
// study from the catalogue, or one read from a document):
//
//     std::unique_ptr<KindStudyViewModel> study = StudyKindTable::CreateViewModel(model);
//
// Each kind's parts (body lists and what they offer, angle lists, orbs, event-type choice,
// eclipse types, start time, house system, origins) are listed in one place per kind in
// StudyKindTable.cpp; a new kind adds its Configure overload there.

#include <memory>

#include "viewmodels/KindStudyViewModel.h"

namespace orbalt {

class StudyKindTable {
public:
    StudyKindTable() = delete;

    // Fails with an argument error for a model of no known kind.
    static std::unique_ptr<KindStudyViewModel> CreateViewModel(std::shared_ptr<EventGeneratorStudy> model,
                                                               const StudyServices& services = StudyServices::Current());
};

}  // namespace orbalt
