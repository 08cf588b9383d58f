#pragma once

// How to use
// ----------
// The base of every study view model of the workspace (the 42 event-generating kinds and the
// timeline): the study's identifier and name, and the three flags the workspace and the
// forms follow. IsDirty is set by every setter of a stored value and cleared only by the
// workspace after a save; IsLocked disables the form's inputs; IsParametersDefined enables
// the run (or the timeline's Load).

#include <memory>

#include <QString>
#include <QUuid>

#include "services/Mvvm/ObservableObject.h"
#include "models/Study.h"

namespace orbalt {

class StudyViewModel : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QUuid Id READ Id CONSTANT)
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty WRITE SetIsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(bool IsLocked READ IsLocked NOTIFY IsLockedChanged)
    Q_PROPERTY(bool IsParametersDefined READ IsParametersDefined NOTIFY IsParametersDefinedChanged)

public:
    ~StudyViewModel() override = default;

    // The model's identifier: the study's identity for the workspace and the timeline.
    QUuid Id() const { return study_->Id(); }
    QString Name() const { return QString::fromStdString(study_->Name()); }
    // Stores into the model when the text differs, then marks the study dirty.
    void SetName(const QString& name);

    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool value) { SetProperty(isDirty_, value, &StudyViewModel::IsDirtyChanged, "IsDirty"); }
    bool IsLocked() const { return isLocked_; }
    bool IsParametersDefined() const { return isParametersDefined_; }

    orbalt::Study& Study() const { return *study_; }

signals:
    void NameChanged();
    void IsDirtyChanged();
    void IsLockedChanged();
    void IsParametersDefinedChanged();

protected:
    explicit StudyViewModel(std::shared_ptr<orbalt::Study> study, QObject* parent = nullptr);

    void SetIsLocked(bool value) { SetProperty(isLocked_, value, &StudyViewModel::IsLockedChanged, "IsLocked"); }
    void SetIsParametersDefined(bool value)
    {
        SetProperty(isParametersDefined_, value, &StudyViewModel::IsParametersDefinedChanged, "IsParametersDefined");
    }
    // Plain stores for constructors: no notification.
    void StoreIsLocked(bool value) { isLocked_ = value; }
    void StoreIsParametersDefined(bool value) { isParametersDefined_ = value; }

private:
    std::shared_ptr<orbalt::Study> study_;
    bool isDirty_ = false;
    bool isLocked_ = false;
    bool isParametersDefined_ = false;
};

}  // namespace orbalt
