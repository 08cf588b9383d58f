#include "viewmodels/DataGridLayoutManager.h"

#include <algorithm>

#include <QDir>

#include "documents/GridLayoutJson.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/SavesUnderway.h"
#include "viewmodels/IDataGridLayoutHolder.h"
#include "viewmodels/IEventsGrid.h"

namespace orbalt {

DataGridLayoutManager::DataGridLayoutManager(QString layoutKey, const QString& productFolder)
    : layoutKey_(std::move(layoutKey)),
      filePath_(QDir(productFolder).filePath(layoutKey_ + QStringLiteral(".json")))
{
    QDir().mkpath(productFolder);
}

GridLayoutRecord DataGridLayoutManager::ToRecord(const std::vector<ColumnLayout>& layouts)
{
    GridLayoutRecord record;
    for (const ColumnLayout& layout : layouts) {
        std::optional<std::string> identifier;
        if (!layout.Identifier.isNull())
            identifier = layout.Identifier.toStdString();
        record.ColumnLayouts.push_back({std::move(identifier), layout.DisplayIndex, layout.IsVisible});
    }
    return record;
}

std::vector<ColumnLayout> DataGridLayoutManager::FromRecord(const GridLayoutRecord& record)
{
    std::vector<ColumnLayout> layouts;
    for (const ColumnLayoutRecord& column : record.ColumnLayouts) {
        // An empty text is kept apart from null (fromStdString gives an empty, not a null,
        // QString): it is written back as "".
        QString identifier;
        if (column.Identifier)
            identifier = QString::fromStdString(*column.Identifier);
        layouts.push_back({std::move(identifier), column.DisplayIndex, column.IsVisible});
    }
    return layouts;
}

std::string DataGridLayoutManager::WriteLayout(const std::vector<ColumnLayout>& layouts)
{
    return GridLayoutJson::WriteDocument(ToRecord(layouts));
}

std::optional<std::vector<ColumnLayout>> DataGridLayoutManager::ReadLayout(std::string_view text)
{
    std::optional<GridLayoutRecord> record = GridLayoutJson::ReadDocument(text);
    if (!record)
        return std::nullopt;
    return FromRecord(*record);
}

QCoro::Task<bool> DataGridLayoutManager::LoadDefaultLayoutAsync()
{
    if (loaded_)
        co_return true;
    QCoro::Task<std::optional<QByteArray>> reading = FileStore::ReadAllAsync(filePath_);
    std::optional<QByteArray> bytes = co_await std::move(reading);
    if (!bytes)
        co_return false;
    std::optional<std::vector<ColumnLayout>> layouts =
        ReadLayout(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!layouts)
        co_return false;
    defaultLayout_ = std::move(*layouts);
    loaded_ = true;
    co_return true;
}

void DataGridLayoutManager::ApplyToGrid(const std::vector<ColumnLayout>& layouts, IEventsGrid& grid)
{
    // Moving a column shifts the others, so the entries are applied from the first display
    // place to the last: each lands where it was and none moves one placed before it.
    std::vector<ColumnLayout> ordered = layouts;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ColumnLayout& a, const ColumnLayout& b) { return a.DisplayIndex < b.DisplayIndex; });
    for (const ColumnLayout& layout : ordered) {
        if (layout.Identifier.isEmpty())
            continue;
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            if (grid.ColumnIdentifier(column) == layout.Identifier) {
                grid.SetDisplayIndex(column, layout.DisplayIndex);
                grid.SetColumnVisible(column, layout.IsVisible);
                break;
            }
        }
    }
}

std::vector<ColumnLayout> DataGridLayoutManager::CaptureGrid(const IEventsGrid& grid)
{
    std::vector<ColumnLayout> layouts;
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        QString identifier = grid.ColumnIdentifier(column);
        if (!identifier.isEmpty())
            layouts.push_back({std::move(identifier), grid.DisplayIndex(column), grid.IsColumnVisible(column)});
    }
    return layouts;
}

QCoro::Task<> DataGridLayoutManager::ApplyLayoutAsync(IDataGridLayoutHolder& study, IEventsGrid& grid)
{
    if (!study.DataGridLayout().IsEmpty()) {
        ApplyToGrid(study.DataGridLayout().ColumnLayouts(), grid);
        co_return;
    }
    QCoro::Task<bool> loading = LoadDefaultLayoutAsync();
    const bool loaded = co_await std::move(loading);
    if (!loaded)
        co_return;
    ApplyToGrid(defaultLayout_, grid);
    SaveLayout(grid, study);
}

QCoro::Task<> DataGridLayoutManager::AssignDefaultLayoutAsync(IDataGridLayoutHolder& study)
{
    QCoro::Task<bool> loading = LoadDefaultLayoutAsync();
    const bool loaded = co_await std::move(loading);
    if (!loaded)
        co_return;
    study.DataGridLayout().Assign(defaultLayout_);
}

void DataGridLayoutManager::SaveLayout(const IEventsGrid& grid, IDataGridLayoutHolder& study)
{
    study.DataGridLayout().Assign(CaptureGrid(grid));
}

QCoro::Task<bool> DataGridLayoutManager::ApplyDefaultLayout(IEventsGrid& grid, IDataGridLayoutHolder& study)
{
    // The default is read first: without one, clearing the study's layout would lose the
    // user's arrangement for nothing.
    QCoro::Task<bool> loading = LoadDefaultLayoutAsync();
    const bool loaded = co_await std::move(loading);
    if (!loaded)
        co_return false;
    study.DataGridLayout().Clear();
    ApplyToGrid(defaultLayout_, grid);
    co_return true;
}

QCoro::Task<> DataGridLayoutManager::SaveDefaultLayoutAsync(const IEventsGrid& grid)
{
    // Nobody waits for this write: closing the program does.
    SavesUnderway::Hold underway(filePath_);
    // The default in hand changes only with the file: a refused save leaves both as they were.
    std::vector<ColumnLayout> captured = CaptureGrid(grid);
    const std::string text = WriteLayout(captured);
    QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    QCoro::Task<> written = FileStore::WriteAllAsync(filePath_, std::move(bytes));
    co_await std::move(written);
    defaultLayout_ = std::move(captured);
}

}  // namespace orbalt
