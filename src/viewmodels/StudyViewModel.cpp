#include "viewmodels/StudyViewModel.h"

#include "base/Errors.h"

namespace orbalt {

StudyViewModel::StudyViewModel(std::shared_ptr<orbalt::Study> study, QObject* parent)
    : ObservableObject(parent), study_(std::move(study))
{
    if (!study_)
        throw ArgumentNullError("Value cannot be null. (Parameter 'study')", "study");
}

void StudyViewModel::SetName(const QString& name)
{
    std::string text = name.toStdString();
    if (text == study_->Name())
        return;
    study_->SetName(std::move(text));
    RaisePropertyChanged(&StudyViewModel::NameChanged, "Name");
    SetIsDirty(true);
}

}  // namespace orbalt
