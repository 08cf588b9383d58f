#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "services/AppData/IAppDataService.h"
#include "services/Files/StampedFile.h"
#include "services/RecentFiles/IRecentFilesManager.h"

namespace orbalt {

// The file holds a JSON array, newest first, of objects with the one member "FilePath". Loading
// never fails (a missing, unreadable or malformed file leaves the list empty); saving writes the
// whole list, atomically, and a failure reaches the caller. Another copy of the program writes
// the file too: a save takes in the paths it added since this list was read or last written
// (after this copy's own, within the most entries kept) and drops those it removed, through the
// StampedFile, which waits for a file met half written.
class RecentFilesManager final : public IRecentFilesManager {
    Q_OBJECT

public:
    static constexpr int MaximumEntries = 7;

    // Creates the product folder when it is missing (an IOError when it cannot be).
    explicit RecentFilesManager(std::shared_ptr<IAppDataService> appData, QObject* parent = nullptr);

    ObservableCollection<FilePathItem>& RecentFilePaths() override { return recentFilePaths_; }
    bool IsRecentFileAvailable() const override { return isRecentFileAvailable_; }
    const QString& FilePath() const { return file_.Path(); }

    void Load() override;
    QCoro::Task<> AddOrUpdateAsync(QString filePath) override;
    QCoro::Task<> RemoveAsync(QString filePath) override;
    QCoro::Task<> SaveAsync() override;

    static std::string ToJson(const std::vector<FilePathItem>& items);
    // The entries of the text; an array holding null gives none. A JsonError for another text.
    static std::vector<FilePathItem> FromJson(std::string_view text);

private:
    void SetIsRecentFileAvailable(bool available);
    void RemoveFirst(const QString& filePath);

    // `ours` merged with the paths of the file's `current` content; none when that holds no list
    // (null, or a text that is none).
    std::optional<std::vector<FilePathItem>> MergedWith(const std::vector<FilePathItem>& ours,
                                                        const QByteArray& current) const;

    std::shared_ptr<IAppDataService> appData_;
    ObservableCollection<FilePathItem> recentFilePaths_;
    StampedFile file_;
    // The paths as the file held them when this list last read or wrote it.
    std::vector<FilePathItem> known_;
    std::mutex loadMutex_;
    bool isRecentFileAvailable_ = false;
    std::atomic<bool> loaded_ = false;
};

}  // namespace orbalt
