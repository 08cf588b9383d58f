#pragma once

// How to use
// ----------
// The forms of the kinds described as data (StudyFormDescriptions): the shared study form
// with the kind's setting rows, kind block and grid columns, bound to the kind's view model.
// The composition root registers them with the main window's selector once at start-up:
//
//     StudyForms::Register(selector);                        // every described kind
//     StudyForm* form = StudyForms::Create(*description);    // one form, for tests and previews

#include <vector>

#include "Views/EventsGridColumn.h"
#include "Views/Forms/KindFormParts.h"
#include "Views/Forms/StudyFormDescription.h"

class QWidget;

namespace orbalt {

class StudyDataTemplateSelector;
class StudyForm;

class StudyForms {
public:
    StudyForms() = delete;

    static StudyForm* Create(const StudyFormDescription& form, QWidget* parent = nullptr);
    // Registers the form of every described kind; answers how many were registered.
    static int Register(StudyDataTemplateSelector& selector);

    // The description's columns as the events grid takes them.
    static std::vector<EventsGridColumn> GridColumns(const StudyFormDescription& form);
};

}  // namespace orbalt
