#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "workspace/WorkspaceViewModel.h"

class QLabel;
class QVBoxLayout;

namespace orbalt {

class StudyViewModel;

// The right column of the main window: the form of the workspace's selected study, built anew
// for every selection (the form before it is deleted, which releases its bindings). A timeline
// study shows its TimelineStudyView; the other kinds the form the factory builds. While no
// study is selected it shows the application's mark, large and faint. A kind whose form is not
// built yet shows a plain placeholder naming the kind; its study still runs, saves and exports
// through its view model. While the workspace is locked the form is disabled.
class StudyContentArea final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudyContentArea)

public:
    // Builds the form of a generator study, or returns null for a kind that has none yet.
    using FormFactory = std::function<QWidget*(StudyViewModel& study, QWidget* parent)>;

    static constexpr int MarkSize = 360;
    static constexpr double MarkOpacity = 0.15;

    explicit StudyContentArea(QWidget* parent = nullptr);

    void SetFormFactory(FormFactory factory);
    void SetWorkspace(WorkspaceViewModel* workspace);
    // Puts the keyboard focus in the form's first input (a study just made is typed into).
    void FocusFirstInput();

    // The form shown (or the placeholder of a kind without one); null while nothing is selected.
    QWidget* Form() const { return form_; }
    bool ShowsPlaceholder() const { return form_ != nullptr && form_->objectName() == PlaceholderName(); }
    bool ShowsMark() const { return form_ == nullptr; }
    static QString PlaceholderName() { return QStringLiteral("StudyFormPlaceholder"); }
    // The kind's display name ("Lunar Phases", "Timeline Study"), or empty.
    static QString KindNameOf(const StudyViewModel* study);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowSelectedStudy();
    QWidget* BuildForm(StudyViewModel& study);
    QWidget* Placeholder(const StudyViewModel& study);

    QPointer<WorkspaceViewModel> workspace_;
    FormFactory factory_;
    QVBoxLayout* layout_;
    QPointer<QWidget> form_;
};

}  // namespace orbalt
