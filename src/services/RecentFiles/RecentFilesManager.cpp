#include "services/RecentFiles/RecentFilesManager.h"

#include <QDir>
#include <QPointer>

#include "base/Errors.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/Files/FileStore.h"
#include "services/Files/ListFileMerge.h"
#include "services/JsonConverters/JsonText.h"
#include "services/Mvvm/SavesUnderway.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

QString FolderMade(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(folder).toStdString() + "'.");
    return folder;
}

}  // namespace

RecentFilesManager::RecentFilesManager(std::shared_ptr<IAppDataService> appData, QObject* parent)
    : IRecentFilesManager(parent),
      appData_(std::move(appData)),
      stored_(std::make_shared<Stored>(QDir(FolderMade(appData_->AppFolder())).filePath(QStringLiteral("RecentFiles.json"))))
{
    // A stored path of any length is shown cut; the entry keeps it whole.
    recentFilePaths_.SetDisplayText([](const FilePathItem& item) { return QVariant(ShownText::Bounded(item.FilePath())); });
}

void RecentFilesManager::Load()
{
    if (loaded_)
        return;
    std::lock_guard lock(loadMutex_);
    if (loaded_)
        return;
    // A failed load is not tried again.
    loaded_ = true;
    recentFilePaths_.Clear();
    std::vector<FilePathItem> items;
    std::optional<QByteArray> content;
    try {
        content = FileStore::ReadAll(stored_->File.Path());
    } catch (...) {
        // A list that cannot be read is no list; the next save's read of it fails, saying why.
        return;
    }
    stored_->File.StampAs(content);
    if (!content)
        return;
    if (content->isEmpty()) {
        FileStore::TellOfCopyLeft(stored_->File.Path());
        return;
    }
    try {
        items = FromJson(std::string_view(content->constData(), static_cast<std::size_t>(content->size())));
    } catch (const std::exception& error) {
        // An unusable list is kept from being overwritten and named, as every such file is; the
        // next save writes a new one.
        if (FileStore::SetAside(stored_->File.Path(), QString::fromUtf8(error.what())))
            stored_->File.StampAs(std::nullopt);
        return;
    }
    // A list that reads may still be a save cut short, new at its head and old at its tail.
    FileStore::TellOfCopyLeft(stored_->File.Path());
    stored_->Known = items;
    recentFilePaths_.ResetTo(std::move(items));
    SetIsRecentFileAvailable(recentFilePaths_.size() > 0);
}

QCoro::Task<> RecentFilesManager::AddOrUpdateAsync(QString filePath)
{
    RemoveFirst(filePath);
    recentFilePaths_.Insert(0, FilePathItem(filePath));
    while (recentFilePaths_.size() > MaximumEntries)
        recentFilePaths_.RemoveAt(recentFilePaths_.size() - 1);
    // The program may end, and the manager go, while the file is still being written.
    QPointer<RecentFilesManager> self(this);
    co_await SaveAsync();
    if (self)
        SetIsRecentFileAvailable(recentFilePaths_.size() > 0);
}

QCoro::Task<> RecentFilesManager::RemoveAsync(QString filePath)
{
    RemoveFirst(filePath);
    // The program may end, and the manager go, while the file is still being written.
    QPointer<RecentFilesManager> self(this);
    co_await SaveAsync();
    if (self)
        SetIsRecentFileAvailable(recentFilePaths_.size() > 0);
}

QCoro::Task<> RecentFilesManager::SaveAsync()
{
    // Closing the program waits for this write, names it, and offers to close without it.
    SavesUnderway::Hold underway(stored_->File.Path());
    std::vector<FilePathItem> ours = recentFilePaths_.Items();
    std::string text = ToJson(ours);
    QByteArray content(text.data(), static_cast<qsizetype>(text.size()));
    struct Merged {
        QByteArray Content;
        std::vector<FilePathItem> Items;
    };
    const std::shared_ptr<Stored> stored = stored_;
    auto merge = [stored, ours](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
        std::optional<std::vector<FilePathItem>> items = MergedWith(stored->Known, ours, current);
        if (!items)
            co_return std::nullopt;
        const std::string merged = ToJson(*items);
        co_return Merged{QByteArray(merged.data(), static_cast<qsizetype>(merged.size())), std::move(*items)};
    };
    // The program may end, and the manager go, while the file is still being written.
    QPointer<RecentFilesManager> self(this);
    QCoro::Task<std::optional<Merged>> writing = stored->File.WriteAsync<Merged>(content, merge);
    std::optional<Merged> merged = co_await std::move(writing);
    stored->Known = merged ? merged->Items : ours;
    if (self && merged && merged->Items != recentFilePaths_.Items())
        recentFilePaths_.ResetTo(std::move(merged->Items));
}

std::optional<std::vector<FilePathItem>> RecentFilesManager::MergedWith(const std::vector<FilePathItem>& known,
                                                                        const std::vector<FilePathItem>& ours,
                                                                        const QByteArray& current)
{
    // Only the JSON null holds nothing to keep. A text that is no list throws: it may be another
    // copy's write half done, which the save waits for, and never writes over unseen.
    const std::string_view text(current.constData(), static_cast<std::size_t>(current.size()));
    {
        JsonReader reader(text);
        if (reader.TryReadNull())
            return std::nullopt;
    }
    const std::vector<FilePathItem> theirs = FromJson(text);
    // A path is the record, and its own name: the order is no part of it.
    auto entriesOf = [](const std::vector<FilePathItem>& items) {
        std::vector<ListFileMerge::Entry> entries;
        entries.reserve(items.size());
        for (const FilePathItem& item : items) {
            std::string path = item.FilePath().toStdString();
            entries.push_back({path, path, path, -1, 0});
        }
        return entries;
    };
    const std::vector<ListFileMerge::Entry> read = entriesOf(known);
    std::vector<ListFileMerge::Entry> mine = entriesOf(ours);
    ListFileMerge::FindOrigins(read, mine, ListFileMerge::Strangers::ByContent);
    const ListFileMerge::Result merge = ListFileMerge::Merge(read, mine, entriesOf(theirs));
    std::vector<FilePathItem> items;
    for (const ListFileMerge::Pick& pick : merge.Items) {
        if (items.size() == static_cast<std::size_t>(MaximumEntries))
            break;
        items.push_back(pick.There ? theirs[pick.Index] : ours[pick.Index]);
    }
    return items;
}

void RecentFilesManager::RemoveFirst(const QString& filePath)
{
    for (int index = 0; index < recentFilePaths_.size(); ++index)
        if (recentFilePaths_[index].FilePath() == filePath) {
            recentFilePaths_.RemoveAt(index);
            return;
        }
}

void RecentFilesManager::SetIsRecentFileAvailable(bool available)
{
    SetProperty(isRecentFileAvailable_, available, &IRecentFilesManager::IsRecentFileAvailableChanged,
                "IsRecentFileAvailable");
}

std::string RecentFilesManager::ToJson(const std::vector<FilePathItem>& items)
{
    JsonWriter writer;
    writer.BeginArray();
    for (const FilePathItem& item : items) {
        writer.BeginObject();
        writer.Key("FilePath");
        JsonText::WriteString(writer, item.FilePath());
        writer.EndObject();
    }
    writer.EndArray();
    return writer.TakeText();
}

std::vector<FilePathItem> RecentFilesManager::FromJson(std::string_view text)
{
    JsonReader reader(text);
    std::vector<FilePathItem> items;
    if (!reader.TryReadNull()) {
        reader.BeginArray();
        while (reader.NextElement()) {
            // An element without a path (null, or an object without "FilePath") cannot be
            // opened; it is passed over.
            if (reader.TryReadNull())
                continue;
            QString path;
            reader.BeginObject();
            std::string_view member;
            while (reader.NextMember(member)) {
                if (member == "FilePath")
                    path = JsonText::ReadString(reader);
                else
                    reader.SkipValue();
            }
            if (!path.isNull())
                items.emplace_back(path);
        }
    }
    reader.ReadEnd();
    return items;
}

}  // namespace orbalt
