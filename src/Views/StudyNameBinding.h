#pragma once

class QLineEdit;

namespace orbalt {

class FormBindings;
class StudyViewModel;

// The study name box of every form: what is typed names the study. An emptied box names
// nothing, since a study without a name is a bare icon in the studies list: the box says why
// while it is empty and shows the study's name again when editing ends. A name is one line:
// a text dropped or pasted into the box with tabs or line breaks (rows dragged from an events
// grid) names the study with each run of them made one space, none at either end. A name the
// study already holds (an opened workspace's) shows and stays as it is stored, whole, so that
// an edit changes only what the user changed; one longer than a box holds (ShownText's
// MostEditable) shows cut and is kept whole until the user edits the box.
//
//     StudyNameBinding::Bind(nameBox, study, bindings);
class StudyNameBinding {
public:
    StudyNameBinding() = delete;

    static constexpr const char* EmptyNameReason =
        "A study needs a name. Type one; a box left empty keeps the study's name.";

    static void Bind(QLineEdit* box, StudyViewModel* study, FormBindings& bindings);
};

}  // namespace orbalt
