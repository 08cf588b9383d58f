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
// never fails (a missing, unreadable or malformed file leaves the list empty; a malformed one is
// set aside, as an unusable presets file is, and the user told); saving writes the
// whole list, atomically, and a failure reaches the caller. Another copy of the program writes
// the file too: a save takes in the paths it added since this list was read or last written
// (after this copy's own, within the most entries kept) and drops those it removed, through the
// StampedFile, which waits for a file met half written and leaves one that stays unreadable as
// it is (the save fails, saying so). A save holds SavesUnderway, so that closing the program
// waits for it and names it.
class RecentFilesManager final : public IRecentFilesManager {
    Q_OBJECT

public:
    static constexpr int MaximumEntries = 7;

    // Creates the product folder when it is missing (an IOError when it cannot be).
    explicit RecentFilesManager(std::shared_ptr<IAppDataService> appData, QObject* parent = nullptr);

    ObservableCollection<FilePathItem>& RecentFilePaths() override { return recentFilePaths_; }
    bool IsRecentFileAvailable() const override { return isRecentFileAvailable_; }
    const QString& FilePath() const { return stored_->File.Path(); }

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

    // The file, and the paths as it held them when this list last read or wrote it: shared with
    // a save still running, which ends its write when the manager went meanwhile (the program
    // ends right after a save).
    struct Stored {
        explicit Stored(QString path) : File(std::move(path)) {}
        StampedFile File;
        std::vector<FilePathItem> Known;
    };

    // `ours` merged with the paths of the file's `current` content, against `known`; none when
    // that holds null. A JsonError for a text that is no list.
    static std::optional<std::vector<FilePathItem>> MergedWith(const std::vector<FilePathItem>& known,
                                                               const std::vector<FilePathItem>& ours,
                                                               const QByteArray& current);

    std::shared_ptr<IAppDataService> appData_;
    ObservableCollection<FilePathItem> recentFilePaths_;
    std::shared_ptr<Stored> stored_;
    std::mutex loadMutex_;
    bool isRecentFileAvailable_ = false;
    std::atomic<bool> loaded_ = false;
};

}  // namespace orbalt
