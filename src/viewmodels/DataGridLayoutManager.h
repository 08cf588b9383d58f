#pragma once

// How to use
// ----------
// One manager per study form, made with the kind's layout key ("SignIngressesDataGridLayout")
// and the product folder; it moves column arrangements between the grid, the study's own
// layout and the kind's default layout file ("<key>.json" in the product folder):
//
//     DataGridLayoutManager layouts("SignIngressesDataGridLayout", productFolder);
//     co_await layouts.ApplyLayoutAsync(*study, grid);      // grid initialised
//     co_await layouts.AssignDefaultLayoutAsync(*study);     // a study whose layout is empty
//     layouts.SaveLayout(grid, *study);                      // column moved, chooser closed
//     bool applied = co_await layouts.ApplyDefaultLayout(grid, *study);  // layout button: apply
//                                                            // default; false: none saved, nothing changed
//     co_await layouts.SaveDefaultLayoutAsync(grid);         // layout button: save default
//
// The default file is read at most once per manager (the first successful read) and written
// whole through the file store (a temporary file renamed over the old one). Read and format
// failures reach the caller, which shows them.

#include <QCoro/QCoroTask>
#include <QString>

#include "documents/GridLayoutRecord.h"
#include "viewmodels/DataGridLayout.h"

namespace orbalt {

class IDataGridLayoutHolder;
class IEventsGrid;

class DataGridLayoutManager {
public:
    DataGridLayoutManager(QString layoutKey, const QString& productFolder);
    DataGridLayoutManager(const DataGridLayoutManager&) = delete;
    DataGridLayoutManager& operator=(const DataGridLayoutManager&) = delete;

    const QString& LayoutKey() const { return layoutKey_; }
    const QString& FilePath() const { return filePath_; }
    const std::vector<ColumnLayout>& DefaultLayout() const { return defaultLayout_; }

    QCoro::Task<> ApplyLayoutAsync(IDataGridLayoutHolder& study, IEventsGrid& grid);
    QCoro::Task<> AssignDefaultLayoutAsync(IDataGridLayoutHolder& study);
    void SaveLayout(const IEventsGrid& grid, IDataGridLayoutHolder& study);
    // Clears the study's own layout and arranges the grid by the kind's default; when no
    // default has been saved, changes nothing and gives false.
    QCoro::Task<bool> ApplyDefaultLayout(IEventsGrid& grid, IDataGridLayoutHolder& study);
    QCoro::Task<> SaveDefaultLayoutAsync(const IEventsGrid& grid);

    // A layout as its stored record holds it and back; an identifier stored as null stays a
    // null QString, so a layout read and not changed is written back as it was.
    static GridLayoutRecord ToRecord(const std::vector<ColumnLayout>& layouts);
    static std::vector<ColumnLayout> FromRecord(const GridLayoutRecord& record);

    // The text of a layout file and back; a JSON null reads as no layout.
    static std::string WriteLayout(const std::vector<ColumnLayout>& layouts);
    static std::optional<std::vector<ColumnLayout>> ReadLayout(std::string_view text);

private:
    // Whether a default layout is in memory, reading the file the first time.
    QCoro::Task<bool> LoadDefaultLayoutAsync();
    static void ApplyToGrid(const std::vector<ColumnLayout>& layouts, IEventsGrid& grid);
    static std::vector<ColumnLayout> CaptureGrid(const IEventsGrid& grid);

    QString layoutKey_;
    QString filePath_;
    std::vector<ColumnLayout> defaultLayout_;
    bool loaded_ = false;
};

}  // namespace orbalt
