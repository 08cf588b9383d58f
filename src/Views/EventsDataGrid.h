#pragma once

// How to use
// ----------
// The events grid of every study form, on EventsDataGridBase. The form gives its columns
// (identifier, headers on both planes, alignment, width limits, first visibility, whether the
// user may move it) and binds the study; the grid supplies the rest:
//   - a column chooser on every column header (a check box per column, in the form's order;
//     ticking shows the column at once; the menu stays open);
//   - the time column ("DateTime") kept first: it cannot be dragged, and a column dropped in
//     front of it ends up right after it;
//   - the study's column layout saved after every column move and whenever the chooser
//     closes (DataGridLayoutManager::SaveLayout);
//   - rows dragged out as tab-delimited text (EventsDataGridBase);
//   - the column layout interface of the layout manager (IEventsGrid), over its header.
//
//     grid->SetColumns(columns, study->ReferencePlane());
//     grid->SetItemsSource(study->Events());
//     grid->SetStudy(study, layoutManager);
//     layoutManager->ApplyLayoutAsync(*study, *grid);

#include <vector>

#include <QPointer>

#include "Views/EventsDataGridBase.h"
#include "Views/EventsGridColumn.h"
#include "viewmodels/GeneratorStudyViewModel.h"
#include "viewmodels/IEventsGrid.h"

class QMenu;

namespace orbalt {

class DataGridLayoutManager;

class EventsDataGrid final : public EventsDataGridBase, public IEventsGrid {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventsDataGrid)

public:
    static constexpr const char* SaveLayoutError = "An error occurred while saving the events data grid layout.";

    explicit EventsDataGrid(QWidget* parent = nullptr);

    // The form's columns; the grid's model takes them (identifiers and the plane's headers).
    void SetColumns(std::vector<EventsGridColumn> columns, ReferencePlane plane = ReferencePlane::Ecliptic);
    const std::vector<EventsGridColumn>& Columns() const { return columns_; }
    // Relabels the columns that have an equatorial header; nothing else changes.
    void RelabelColumns(ReferencePlane plane);
    void SetItemsSource(EventsTableModel* events);

    // The study whose layout the grid saves, and the form's layout manager (either may be null).
    void SetStudy(GeneratorStudyViewModel* study, DataGridLayoutManager* layoutManager);
    GeneratorStudyViewModel* Study() const { return study_; }
    DataGridLayoutManager* LayoutManager() const { return layoutManager_; }

    QString GetValueForColumn(const Event& event, int column) const override;
    QString ColumnHeader(int column) const;

    // IEventsGrid: columns in the form's order; display index = position on screen.
    int ColumnCount() const override;
    QString ColumnIdentifier(int column) const override;
    int DisplayIndex(int column) const override;
    void SetDisplayIndex(int column, int displayIndex) override;
    bool IsColumnVisible(int column) const override;
    void SetColumnVisible(int column, bool visible) override;

    // The column chooser as a right click on the header shows it (the caller owns it).
    QMenu* CreateColumnChooser();

    // What a user's column move does: the time column back to the front, then the layout saved.
    void OnColumnMoved();
    // Saves the study's layout; a failure is shown in the error dialog. False when it failed.
    bool SaveLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    WidthLimits ColumnWidthLimits(int column) const override;

private:
    void ApplyWidths();
    void FitColumnsToContent();
    void UpdateHeaderHeight();
    int TimeColumn() const;
    void ShowError(const QString& title, const QString& text);

    std::vector<EventsGridColumn> columns_;
    QPointer<GeneratorStudyViewModel> study_;
    DataGridLayoutManager* layoutManager_ = nullptr;
    ReferencePlane plane_ = ReferencePlane::Ecliptic;
    // Set while the grid moves columns itself, so that only the user's moves save.
    bool arranging_ = false;
    bool fittedToContent_ = false;
    QMetaObject::Connection fitConnection_;
};

}  // namespace orbalt
