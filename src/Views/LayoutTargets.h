#pragma once

// How to use
// ----------
// The grid and the study as the layout manager's awaited operations see them. A layout file is
// read in the background, and the form, its grid or the study may be gone by the time it has
// been read; these stand-ins let the operation finish harmlessly then:
//
//     auto grid = std::make_shared<GuardedEventsGrid>(eventsGrid);
//     auto study = std::make_shared<GuardedLayoutHolder>(studyViewModel);
//     co_await manager->ApplyLayoutAsync(*study, *grid);   // keep both shared_ptrs alive meanwhile
//
// A grid that is gone has no columns; a study that is gone keeps its layout in a scratch list.

#include <QPointer>

#include "Views/EventsDataGrid.h"
#include "viewmodels/DataGridLayout.h"
#include "viewmodels/GeneratorStudyViewModel.h"
#include "viewmodels/IDataGridLayoutHolder.h"
#include "viewmodels/IEventsGrid.h"

namespace orbalt {

class GuardedEventsGrid final : public IEventsGrid {
public:
    explicit GuardedEventsGrid(EventsDataGrid* grid) : grid_(grid) {}

    int ColumnCount() const override { return grid_ ? grid_->ColumnCount() : 0; }
    QString ColumnIdentifier(int column) const override { return grid_ ? grid_->ColumnIdentifier(column) : QString(); }
    int DisplayIndex(int column) const override { return grid_ ? grid_->DisplayIndex(column) : column; }
    void SetDisplayIndex(int column, int displayIndex) override
    {
        if (grid_)
            grid_->SetDisplayIndex(column, displayIndex);
    }
    bool IsColumnVisible(int column) const override { return grid_ && grid_->IsColumnVisible(column); }
    void SetColumnVisible(int column, bool visible) override
    {
        if (grid_)
            grid_->SetColumnVisible(column, visible);
    }

private:
    QPointer<EventsDataGrid> grid_;
};

class GuardedLayoutHolder final : public IDataGridLayoutHolder {
public:
    explicit GuardedLayoutHolder(GeneratorStudyViewModel* study) : study_(study) {}

    orbalt::DataGridLayout& DataGridLayout() override { return study_ ? study_->DataGridLayout() : scratch_; }

private:
    QPointer<GeneratorStudyViewModel> study_;
    orbalt::DataGridLayout scratch_;
};

}  // namespace orbalt
