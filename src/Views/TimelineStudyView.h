#pragma once

// How to use
// ----------
// The form of the timeline study: its name, the "Generator Studies" whose events it merges
// (ticks, or "Select"/"Deselect" on highlighted rows), the merged events in a two-column grid
// and the buttons Load, Find (with its date), Export and Unlock. The main window's content
// area builds a new one for every selection of a timeline study:
//
//     auto* view = new TimelineStudyView(parent);
//     view->SetDataContext(timeline);
//
// The view holds no rule of its own: every button is enabled exactly when its command can
// run, and what shows follows the study's two flags (open: Load; loaded: the find date and
// Find; the source list is frozen while the study is locked). Cleanup (also run when the
// view is destroyed) empties the grid and drops every binding and the data context.

#include <QPointer>
#include <QWidget>

#include "Views/FormBindings.h"
#include "workspace/TimelineStudyViewModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace orbalt {

class DateBoxPicker;
class SelectableTypesListBox;
class RefusalLine;
class TimelineDataGrid;

class TimelineStudyView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimelineStudyView)

public:
    static constexpr int SourceColumnWidth = 300;
    static constexpr int ColumnGap = 15;
    static constexpr int FindDateWidth = 165;

    explicit TimelineStudyView(QWidget* parent = nullptr);
    ~TimelineStudyView() override;

    TimelineStudyViewModel* DataContext() const { return dataContext_; }
    // Shows a timeline study (none: shows nothing).
    void SetDataContext(TimelineStudyViewModel* timeline);
    void Cleanup();

    QLineEdit* StudyNameTextBox() const { return studyName_; }
    SelectableTypesListBox* SelectableStudiesListBox() const { return sources_; }
    TimelineDataGrid* Grid() const { return grid_; }
    QPushButton* LoadButton() const { return load_; }
    DateBoxPicker* FindDateBoxPicker() const { return findDate_; }
    QPushButton* FindButton() const { return find_; }
    QPushButton* ExportButton() const { return export_; }
    QPushButton* UnlockButton() const { return unlock_; }
    // Why the name or the find date refuses its text, over the buttons while one does (its
    // room kept while none does).
    QLabel* RefusalText() const;

private:
    QWidget* BuildSourceColumn();
    QWidget* BuildButtonBar();
    void Bind(TimelineStudyViewModel& timeline);
    void ShowState();

    QPointer<TimelineStudyViewModel> dataContext_;
    FormBindings bindings_;
    QLineEdit* studyName_ = nullptr;
    SelectableTypesListBox* sources_ = nullptr;
    TimelineDataGrid* grid_ = nullptr;
    QPushButton* load_ = nullptr;
    DateBoxPicker* findDate_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* unlock_ = nullptr;
    // "Load", or the find date and "Find".
    QStackedLayout* loadTurns_ = nullptr;
    RefusalLine* refusal_ = nullptr;
};

}  // namespace orbalt
