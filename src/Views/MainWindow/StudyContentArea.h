#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "workspace/WorkspaceViewModel.h"

class QVBoxLayout;

namespace orbalt {

class StudyViewModel;

// The right column of the main window: the form of the workspace's selected study, built anew
// for every selection (the form before it is deleted, which releases its bindings). A timeline
// study shows its TimelineStudyView; the other kinds the form the factory builds. While no
// study is selected (or the factory builds none) it shows the application's mark, large and
// faint. While the workspace is locked the form is disabled.
class StudyContentArea final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudyContentArea)

public:
    // Builds the form of a generator study (null: none).
    using FormFactory = std::function<QWidget*(StudyViewModel& study, QWidget* parent)>;

    static constexpr int MarkSize = 360;
    static constexpr double MarkOpacity = 0.15;

    explicit StudyContentArea(QWidget* parent = nullptr);

    void SetFormFactory(FormFactory factory);
    void SetWorkspace(WorkspaceViewModel* workspace);
    // Puts the keyboard focus in the form's first input (a study just made is typed into).
    void FocusFirstInput();

    // The form shown; null while nothing is selected.
    QWidget* Form() const { return form_; }
    bool ShowsMark() const { return form_ == nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowSelectedStudy();
    QWidget* BuildForm(StudyViewModel& study);

    QPointer<WorkspaceViewModel> workspace_;
    FormFactory factory_;
    QVBoxLayout* layout_;
    QPointer<QWidget> form_;
};

}  // namespace orbalt
