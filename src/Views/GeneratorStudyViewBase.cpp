/*
 * Ties a study form to the study it shows and to the events grid's column layout. SetDataContext
 * lets go of the old study, binds the new one and keeps the column headers in step with its
 * reference plane; OnEventsGridReady later connects the grid and applies the layout. Layout work
 * runs in coroutines that may outlast the view, so they work from shared or guarded parameters.
 * Cleanup and the destructor both end in Unbind.
 */
#include "Views/GeneratorStudyViewBase.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>

#include "controls/EditHandOver.h"
#include "services/AppData/AppDataService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "Views/EventsDataGrid.h"
#include "Views/LayoutTargets.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "viewmodels/GeneratorStudyViewModel.h"

namespace orbalt {

namespace {

// Counts a running layout operation for as long as it lives.
struct RunningWork {
    // The count is shared, so it can still be lowered when the work ends after its view is gone.
    explicit RunningWork(std::shared_ptr<int> count) : Count(std::move(count)) { ++*Count; }
    ~RunningWork() { --*Count; }
    RunningWork(const RunningWork&) = delete;
    RunningWork& operator=(const RunningWork&) = delete;
    std::shared_ptr<int> Count;
};

QString ProductFolderOf(const ViewServices& services)
{
    // An empty folder from the services means the application's own data folder is used.
    const QString folder = services.ProductFolder();
    return folder.isEmpty() ? AppDataService(QStringLiteral("Orbalt"), QStringLiteral("VexoData")).AppFolder() : folder;
}

// Takes its arguments by value, as the coroutine may still be suspended when the caller's
// variables are gone. Without a dialog service it ends at once.
QCoro::Task<> ShowError(ViewServices services, QString text)
{
    if (!services.Dialogs)
        co_return;
    QCoro::Task<> shown = services.Dialogs->ShowErrorDialogAsync(QStringLiteral("Error"), std::move(text));
    co_await std::move(shown);
}

}  // namespace

GeneratorStudyViewBase::GeneratorStudyViewBase(QString layoutKey, QWidget* parent)
    : QWidget(parent), layoutKey_(std::move(layoutKey)), services_(ViewServices::FromRegistry())
{
    // Shared with the layout coroutines, whose copies keep the manager alive if the view is
    // destroyed while they wait.
    layoutManager_ = std::make_shared<orbalt::DataGridLayoutManager>(layoutKey_, ProductFolderOf(services_));
}

GeneratorStudyViewBase::~GeneratorStudyViewBase()
{
    // Too late to hand an edit over: the form's own parts are gone. The focus leaves while the
    // boxes are still whole.
    bindings_.Clear();
    // Comes after the bindings are cleared, so signals set off by losing the focus no longer
    // travel through them.
    ReleaseFocus();
    Unbind();
}

void GeneratorStudyViewBase::SetDataContext(StudyViewModel* study)
{
    if (study == dataContext_)
        return;
    // Must run before the new study is stored: the pending edit belongs to the old one, and Unbind
    // resets dataContext_ to null.
    if (dataContext_)
        Cleanup();
    dataContext_ = study;
    if (study == nullptr)
        return;
    // Null for a study that is no generator; it is still bound, but gets no default layout or
    // header updates.
    auto* generator = qobject_cast<GeneratorStudyViewModel*>(study);
    // Only the first study a form is given takes the kind's default layout here.
    if (!hadDataContext_ && generator != nullptr && generator->DataGridLayout().IsEmpty())
        ApplicationErrorSink::RunDetached(AssignDefaultLayout(layoutManager_, generator, services_, runningLayoutWork_));
    hadDataContext_ = true;
    Bind(*study);
    if (generator != nullptr) {
        // Looks up the current study when the signal arrives instead of capturing the pointer. The
        // connection is kept in bindings_, so Unbind ends it.
        bindings_.Add(connect(generator, &GeneratorStudyViewModel::ReferencePlaneChanged, this, [this] {
            if (auto* current = qobject_cast<GeneratorStudyViewModel*>(dataContext_.data()))
                UpdateColumnHeaders(*current);
        }));
        // The signal reports only later changes, so the headers for the plane already set are
        // written here.
        UpdateColumnHeaders(*generator);
    }
}

void GeneratorStudyViewBase::OnEventsGridReady(EventsDataGrid* grid)
{
    // Stored before the checks, so Unbind can detach the grid even if no layout was applied.
    eventsGrid_ = grid;
    auto* generator = qobject_cast<GeneratorStudyViewModel*>(dataContext_.data());
    if (grid == nullptr || generator == nullptr)
        return;
    // The grid gets a plain pointer to the manager, which this view owns; Unbind takes it back.
    grid->SetStudy(generator, layoutManager_.get());
    ApplicationErrorSink::RunDetached(ApplyLayout(layoutManager_, generator, grid, services_, runningLayoutWork_));
}

QCoro::Task<> GeneratorStudyViewBase::AssignDefaultLayout(std::shared_ptr<orbalt::DataGridLayoutManager> manager,
                                                          QPointer<GeneratorStudyViewModel> study,
                                                          ViewServices services, std::shared_ptr<int> running)
{
    // Lives as long as the coroutine, so the work still counts as running while an error dialog is
    // awaited.
    const RunningWork counted(std::move(running));
    // Held in the coroutine across the wait, because the manager is given only a reference to it.
    const auto holder = std::make_shared<GuardedLayoutHolder>(study.data());
    QString failure;
    try {
        QCoro::Task<> assigning = manager->AssignDefaultLayoutAsync(*holder);
        co_await std::move(assigning);
    } catch (...) {
        // A catch block cannot contain co_await, so the text is kept and the dialog is shown after
        // it.
        failure = ApplicationErrorSink::Describe(std::current_exception());
    }
    // Tests for null, not empty: an exception described by an empty, non-null text still brings up
    // the notice.
    if (!failure.isNull()) {
        // Why, under the notice, as a failed save of the default says it.
        QCoro::Task<> shown = ShowError(services, QString::fromLatin1(AssignLayoutError) + QStringLiteral("\r\n") + failure);
        co_await std::move(shown);
    }
}

QCoro::Task<> GeneratorStudyViewBase::ApplyLayout(std::shared_ptr<orbalt::DataGridLayoutManager> manager,
                                                  QPointer<GeneratorStudyViewModel> study,
                                                  QPointer<EventsDataGrid> grid, ViewServices services,
                                                  std::shared_ptr<int> running)
{
    const RunningWork counted(std::move(running));
    const auto holder = std::make_shared<GuardedLayoutHolder>(study.data());
    const auto columns = std::make_shared<GuardedEventsGrid>(grid.data());
    QString failure;
    try {
        QCoro::Task<> applying = manager->ApplyLayoutAsync(*holder, *columns);
        co_await std::move(applying);
    } catch (...) {
        failure = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!failure.isNull()) {
        // Why, under the notice, as a failed save of the default says it.
        QCoro::Task<> shown = ShowError(services, QString::fromLatin1(ApplyLayoutError) + QStringLiteral("\r\n") + failure);
        co_await std::move(shown);
    }
}

// Lists the visible columns as the user sees them. With A at display place 2, B hidden and C at
// place 0, the result is C, A; columns with equal places keep their grid order.
std::vector<ExportColumnSpec> GeneratorStudyViewBase::GetExportColumns(const EventsDataGrid& grid)
{
    std::vector<ExportColumnSpec> columns;
    for (int column = 0; column < grid.ColumnCount(); ++column)
        if (grid.IsColumnVisible(column))
            columns.push_back({grid.ColumnIdentifier(column), grid.ColumnHeader(column), grid.DisplayIndex(column)});
    std::stable_sort(columns.begin(), columns.end(),
                     [](const ExportColumnSpec& a, const ExportColumnSpec& b) { return a.DisplayIndex < b.DisplayIndex; });
    return columns;
}

void GeneratorStudyViewBase::OnExportButtonClick(EventsDataGrid* grid)
{
    auto* generator = qobject_cast<GeneratorStudyViewModel*>(dataContext_.data());
    if (generator == nullptr || grid == nullptr)
        return;
    generator->ExportEventsToCsvCmd()->Execute(QVariant::fromValue(GetExportColumns(*grid)));
}

void GeneratorStudyViewBase::CommitPendingEdit()
{
    EditHandOver::HandOverWithin(this);
}

void GeneratorStudyViewBase::ReleaseFocus()
{
    QWidget* focused = QApplication::focusWidget();
    // isAncestorOf is false for the view itself, so only focus on a widget inside it is cleared.
    if (focused != nullptr && isAncestorOf(focused))
        focused->clearFocus();
}

void GeneratorStudyViewBase::Cleanup()
{
    // The study being left keeps the edit under way in a focused box.
    CommitPendingEdit();
    // Follows the commit and comes before Unbind, so the edit is handed over while the bindings
    // and the old study are still in place.
    ReleaseFocus();
    Unbind();
}

void GeneratorStudyViewBase::Unbind()
{
    bindings_.Clear();
    if (eventsGrid_) {
        eventsGrid_->SetStudy(nullptr, nullptr);
        eventsGrid_->SetItemsSource(nullptr);
        // The grid is forgotten here, so the next study has its layout applied only once
        // OnEventsGridReady is called again.
        eventsGrid_ = nullptr;
    }
    dataContext_ = nullptr;
}

}  // namespace orbalt
