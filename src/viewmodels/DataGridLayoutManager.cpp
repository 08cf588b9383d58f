#include "viewmodels/DataGridLayoutManager.h"

#include <algorithm>
#include <mutex>
#include <set>

#include <QDir>
#include <QFileInfo>

#include "documents/DocumentError.h"
#include "documents/GridLayoutJson.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/SavesUnderway.h"
#include "viewmodels/IDataGridLayoutHolder.h"
#include "viewmodels/IEventsGrid.h"

namespace orbalt {

namespace {

void TellOfCopyLeftOnce(const QString& path)
{
    static std::mutex mutex;
    static std::set<QString> told;
    {
        std::lock_guard lock(mutex);
        if (told.count(path) != 0)
            return;
    }
    if (FileStore::TellOfCopyLeft(path)) {
        std::lock_guard lock(mutex);
        told.insert(path);
    }
}

}  // namespace

DataGridLayoutManager::DataGridLayoutManager(QString layoutKey, const QString& productFolder)
    : layoutKey_(std::move(layoutKey)),
      file_(QDir(productFolder).filePath(layoutKey_ + QStringLiteral(".json")))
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
    QCoro::Task<std::optional<QByteArray>> reading = file_.ReadAsync();
    std::optional<QByteArray> bytes = co_await std::move(reading);
    stamped_ = true;
    if (!bytes)
        co_return false;
    std::optional<std::vector<ColumnLayout>> layouts;
    QString unusable;
    try {
        layouts = ReadLayout(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    } catch (const DocumentError& error) {
        unusable = QString::fromUtf8(error.what());
    }
    if (!unusable.isNull()) {
        // The presets' policy for an unusable file: kept from being overwritten and named once.
        // Another form of the kind may have done so already.
        if (QFileInfo::exists(file_.Path()) && FileStore::SetAside(file_.Path(), unusable))
            file_.StampAs(std::nullopt);
        co_return false;
    }
    // A layout that reads may still be a save cut short: its whole copy is named, once a run,
    // however many forms of the kind read the file.
    TellOfCopyLeftOnce(file_.Path());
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

QCoro::Task<QString> DataGridLayoutManager::SaveDefaultLayoutAsync(const IEventsGrid& grid)
{
    // Nobody waits for this write: closing the program does.
    SavesUnderway::Hold underway(file_.Path());
    // The default in hand changes only with the file: a refused save leaves both as they were.
    std::vector<ColumnLayout> captured = CaptureGrid(grid);
    const std::string text = WriteLayout(captured);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // What the file holds is compared with what it held when first met here: read now when no
    // form read it yet (an unusable file is set aside first, never written over).
    if (!stamped_) {
        QCoro::Task<bool> loading = LoadDefaultLayoutAsync();
        co_await std::move(loading);
    }
    struct Merged {
        QByteArray Content;
        QString Notice;
    };
    const QString path = file_.Path();
    // A layout is one arrangement, not a list of records to merge: the one saved here is the
    // user's choice, and the one another copy saved meanwhile is named as replaced. A text that
    // is no layout may be that copy's write half done: it throws, and the file is waited for.
    auto merge = [&captured, &bytes, &path](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
        const std::optional<std::vector<ColumnLayout>> theirs =
            ReadLayout(std::string_view(current.constData(), static_cast<std::size_t>(current.size())));
        if (!theirs)
            co_return std::nullopt;
        Merged merged{bytes, {}};
        if (*theirs != captured)
            merged.Notice = StampedFile::ChangedNotice(path) +
                            QStringLiteral(" The layout saved there was replaced by the one saved here.");
        co_return merged;
    };
    QCoro::Task<std::optional<Merged>> writing = file_.WriteAsync<Merged>(bytes, merge);
    std::optional<Merged> merged = co_await std::move(writing);
    stamped_ = true;
    defaultLayout_ = std::move(captured);
    loaded_ = true;
    co_return merged ? merged->Notice : file_.ReplacedNotice();
}

}  // namespace orbalt
