#pragma once

// How to use
// ----------
// The base of every event-generating study form. A form is made with its kind's layout key,
// builds its controls, and binds them when it is given its study (SetDataContext); the base
// does what all forms share around the events grid:
//   - one DataGridLayoutManager per form, for the kind's default layout file;
//   - at the first data context, a study without a stored layout takes the kind's default;
//     once the form's grid is bound (OnEventsGridReady), the study's layout (or the default)
//     is applied to it;
//   - UpdateColumnHeaders when the study is set and at every ReferencePlaneChanged;
//   - the CSV export's columns: the visible ones in the order shown on screen;
//   - Cleanup, which hands the edit under way in a focused box over to the study, then unhooks
//     the form from its study and drops every binding, when the main window stops showing it
//     (when it is destroyed it only unhooks and unbinds); safe to call twice.
// Failures of the layout operations are shown in error dialogs; the form stays usable.

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include "Views/FormBindings.h"
#include "Views/ViewServices.h"
#include "viewmodels/StudyServices.h"
#include "viewmodels/StudyViewModel.h"

namespace orbalt {

class DataGridLayoutManager;
class EventsDataGrid;
class GeneratorStudyViewModel;

class GeneratorStudyViewBase : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneratorStudyViewBase)

public:
    static constexpr const char* AssignLayoutError = "An error occurred while assigning the default data grid layout.";
    static constexpr const char* ApplyLayoutError = "An error occurred while applying the events data grid layout.";

    ~GeneratorStudyViewBase() override;

    const QString& LayoutKey() const { return layoutKey_; }
    const std::shared_ptr<orbalt::DataGridLayoutManager>& DataGridLayoutManager() const { return layoutManager_; }

    StudyViewModel* DataContext() const { return dataContext_; }
    // Shows a study (none: shows nothing). The form's controls are bound by Bind.
    void SetDataContext(StudyViewModel* study);

    // Relabels the form's plane-dependent columns for the study's reference plane.
    virtual void UpdateColumnHeaders(GeneratorStudyViewModel& study) = 0;
    // The control a new study's form puts the focus in (its first input); null: none.
    virtual QWidget* FirstInput() const { return nullptr; }

    // The export's columns: the grid's visible columns ordered by their place on screen.
    static std::vector<ExportColumnSpec> GetExportColumns(const EventsDataGrid& grid);
    // Runs the study's export with those columns (nothing without a generator study).
    void OnExportButtonClick(EventsDataGrid* grid);

    void Cleanup();

    // Whether a layout file is still being read for this form.
    bool IsLayoutWorkRunning() const { return *runningLayoutWork_ > 0; }

protected:
    explicit GeneratorStudyViewBase(QString layoutKey, QWidget* parent = nullptr);

    // Binds the form's controls to the study; called by SetDataContext. Bindings made
    // through Bindings() are dropped by Cleanup.
    virtual void Bind(StudyViewModel& study) = 0;
    FormBindings& Bindings() { return bindings_; }
    const ViewServices& Services() const { return services_; }

    // The form's events grid is bound to the study: its layout is applied now.
    void OnEventsGridReady(EventsDataGrid* grid);
    // Hands the edit under way in the form's focused box over to the study (EditHandOver),
    // when the form stops showing the study.
    void CommitPendingEdit();

private:
    // Takes the focus out of the form (a box that loses it ends its edit).
    void ReleaseFocus();
    // Unhooks the form from its study and drops every binding.
    void Unbind();
    static QCoro::Task<> AssignDefaultLayout(std::shared_ptr<orbalt::DataGridLayoutManager> manager,
                                             QPointer<GeneratorStudyViewModel> study, ViewServices services,
                                             std::shared_ptr<int> running);
    static QCoro::Task<> ApplyLayout(std::shared_ptr<orbalt::DataGridLayoutManager> manager,
                                     QPointer<GeneratorStudyViewModel> study, QPointer<EventsDataGrid> grid,
                                     ViewServices services, std::shared_ptr<int> running);

    QString layoutKey_;
    ViewServices services_;
    std::shared_ptr<orbalt::DataGridLayoutManager> layoutManager_;
    QPointer<StudyViewModel> dataContext_;
    QPointer<EventsDataGrid> eventsGrid_;
    FormBindings bindings_;
    bool hadDataContext_ = false;
    // Shared with the running operations, which may outlive the form.
    std::shared_ptr<int> runningLayoutWork_ = std::make_shared<int>(0);
};

}  // namespace orbalt
