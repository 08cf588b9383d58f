#pragma once

// How to use
// ----------
// What the study catalogue and the timeline need of the open workspace. The workspace view
// model derives from this and emits the two signals: StudyViewModelsChanged after a study
// was added, removed or moved, and StudyDeleted with the deleted study's identifier after it
// was removed.

#include <memory>
#include <vector>

#include <QUuid>

#include "services/Mvvm/ObservableObject.h"
#include "models/DefaultSettingsModel.h"

namespace orbalt {

class StudyViewModel;

class StudyWorkspaceBase : public ObservableObject {
    Q_OBJECT

public:
    using ObservableObject::ObservableObject;

    // The defaults new studies start from (the workspace's own copy).
    virtual const DefaultSettingsModel& DefaultSettings() const = 0;
    // Saving or loading: no study may be created meanwhile.
    virtual bool IsWorkspaceLocked() const = 0;
    // The studies in list order.
    virtual std::vector<StudyViewModel*> Studies() const = 0;
    // Appends the study (the workspace owns it from now on), selects it and marks the
    // workspace dirty.
    virtual void AddStudy(std::unique_ptr<StudyViewModel> study) = 0;

signals:
    void StudyViewModelsChanged();
    void StudyDeleted(const QUuid& studyId);
};

}  // namespace orbalt
