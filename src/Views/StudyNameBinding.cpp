#include "Views/StudyNameBinding.h"

#include <QLineEdit>

#include "controls/InputError.h"
#include "viewmodels/StudyViewModel.h"
#include "Views/FormBindings.h"

namespace orbalt {

void StudyNameBinding::Bind(QLineEdit* box, StudyViewModel* study, FormBindings& bindings)
{
    if (box == nullptr || study == nullptr)
        return;
    bindings.OneWay(study, &StudyViewModel::NameChanged, box, [box, study] {
        // Rewriting equal text would move the caret while the user types.
        if (box->text() != study->Name())
            box->setText(study->Name());
        InputError::Clear(box);
    });
    bindings.Add(QObject::connect(box, &QLineEdit::textEdited, study, [box, study](const QString& text) {
        if (text.trimmed().isEmpty()) {
            InputError::Set(box, QString::fromLatin1(EmptyNameReason));
            return;
        }
        InputError::Clear(box);
        study->SetName(text);
    }));
    bindings.Add(QObject::connect(box, &QLineEdit::editingFinished, study, [box, study] {
        if (!box->text().trimmed().isEmpty())
            return;
        box->setText(study->Name());
        InputError::Clear(box);
    }));
}

}  // namespace orbalt
