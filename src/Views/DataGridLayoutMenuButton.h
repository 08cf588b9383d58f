#pragma once

// How to use
// ----------
// The small drop-down button over a study form's events grid, through which the user makes
// the grid's current column layout the default of the study kind, or puts the default back:
//
//     auto* button = new DataGridLayoutMenuButton(gridCell);
//     button->SetDataGridLayoutManager(form->DataGridLayoutManager());
//     button->SetDataGrid(grid);
//     button->SetGeneratorStudyViewModel(study);
//
// "Apply default layout" with no default saved says so and leaves the study's layout as it
// is; otherwise the outcome is "Layout Applied" / "Layout Saved", or an error dialog. The button
// shares the manager: a form that goes while the file is read or written (a new workspace, a
// deleted study) leaves the manager alive until the file work ends.

#include <memory>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QToolButton>

#include "Views/ViewServices.h"

class QAction;

namespace orbalt {

class DataGridLayoutManager;
class EventsDataGrid;
class GeneratorStudyViewModel;

class DataGridLayoutMenuButton final : public QToolButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataGridLayoutMenuButton)

public:
    static constexpr const char* ApplyError = "An error occurred while applying the default layout.";
    static constexpr const char* SaveError = "An error occurred while saving the default events data grid layout.";
    static constexpr const char* NoDefaultLayout = "No default layout has been saved";

    explicit DataGridLayoutMenuButton(QWidget* parent = nullptr);

    void SetDataGridLayoutManager(std::shared_ptr<DataGridLayoutManager> manager) { manager_ = std::move(manager); }
    void SetDataGrid(EventsDataGrid* grid) { grid_ = grid; }
    void SetGeneratorStudyViewModel(GeneratorStudyViewModel* study) { study_ = study; }

    bool IsDefaultLayoutEnabled() const { return isDefaultLayoutEnabled_; }
    void SetIsDefaultLayoutEnabled(bool enabled);

    QAction* ApplyDefaultLayoutMenuItem() const { return apply_; }
    QAction* SaveAsDefaultLayoutMenuItem() const { return save_; }

    QCoro::Task<> ApplyDefaultLayout();
    QCoro::Task<> SaveDefaultLayout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The notice, and on the next line the reason when there is one.
    QCoro::Task<> ShowError(const char* text, QString reason = {});

    ViewServices services_;
    std::shared_ptr<DataGridLayoutManager> manager_;
    QPointer<EventsDataGrid> grid_;
    QPointer<GeneratorStudyViewModel> study_;
    QAction* apply_;
    QAction* save_;
    bool isDefaultLayoutEnabled_ = true;
};

}  // namespace orbalt
