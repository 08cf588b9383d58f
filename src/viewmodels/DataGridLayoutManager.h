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
//     QString notice = co_await layouts.SaveDefaultLayoutAsync(grid);  // layout button: save
//                                                            // default; notice: what the user is told
//
// The default file is read at most once per manager (the first successful read) and saved
// through a StampedFile, as every file that other copies of the program write too: a save
// that finds the file changed by another copy since it was read here writes this layout and
// says that it replaced the other one; one that finds it half written waits for it, and one
// that finds it unreadable leaves it as it is and fails. A file that cannot be read fails the
// caller (the reason names the file); one whose content is no layout is set aside, as an
// unusable presets file is (the user is told once, naming it and why), and reads as no default.

#include <QCoro/QCoroTask>
#include <QString>

#include "documents/GridLayoutRecord.h"
#include "services/Files/StampedFile.h"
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
    const QString& FilePath() const { return file_.Path(); }
    const std::vector<ColumnLayout>& DefaultLayout() const { return defaultLayout_; }

    QCoro::Task<> ApplyLayoutAsync(IDataGridLayoutHolder& study, IEventsGrid& grid);
    QCoro::Task<> AssignDefaultLayoutAsync(IDataGridLayoutHolder& study);
    void SaveLayout(const IEventsGrid& grid, IDataGridLayoutHolder& study);
    // Clears the study's own layout and arranges the grid by the kind's default; when no
    // default has been saved, changes nothing and gives false.
    QCoro::Task<bool> ApplyDefaultLayout(IEventsGrid& grid, IDataGridLayoutHolder& study);
    // What the user is to be told beside "Layout Saved": another copy's layout replaced, or
    // empty.
    QCoro::Task<QString> SaveDefaultLayoutAsync(const IEventsGrid& grid);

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
    StampedFile file_;
    std::vector<ColumnLayout> defaultLayout_;
    // A default is in memory.
    bool loaded_ = false;
    // The file was read (or written) here: its stamp is what a save compares it with.
    bool stamped_ = false;
};

}  // namespace orbalt
