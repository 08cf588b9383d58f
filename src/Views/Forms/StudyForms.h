#pragma once

// How to use
// ----------
// The forms of the kinds described as data (StudyFormDescriptions): the one study form built
// from the kind's description and bound to the kind's view model. The composition root
// registers them with the main window's selector once at start-up:
//
//     StudyForms::Register(selector);                        // every described kind
//     StudyForm* form = StudyForms::Create(*description);    // one form, for tests and previews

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
};

}  // namespace orbalt
