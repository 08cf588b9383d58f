#include "services/RecentFiles/RecentFilesManager.h"

#include <QDir>
#include <QPointer>

#include "base/Errors.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/Files/FileStore.h"
#include "services/JsonConverters/JsonText.h"

namespace orbalt {

RecentFilesManager::RecentFilesManager(std::shared_ptr<IAppDataService> appData, QObject* parent)
    : IRecentFilesManager(parent), appData_(std::move(appData))
{
    QString folder = appData_->AppFolder();
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(folder).toStdString() + "'.");
    filePath_ = QDir(folder).filePath(QStringLiteral("RecentFiles.json"));
    recentFilePaths_.SetDisplayText([](const FilePathItem& item) { return QVariant(item.FilePath()); });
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
    try {
        std::optional<QByteArray> content = FileStore::ReadAll(filePath_);
        if (!content)
            return;
        items = FromJson(std::string_view(content->constData(), static_cast<std::size_t>(content->size())));
    } catch (...) {
        // A missing, locked or malformed list is no list; the next save writes a new one.
        return;
    }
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
    std::string text = ToJson(recentFilePaths_.Items());
    QByteArray content(text.data(), static_cast<qsizetype>(text.size()));
    co_await FileStore::WriteAllAsync(filePath_, content);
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
