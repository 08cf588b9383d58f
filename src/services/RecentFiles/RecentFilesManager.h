#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "services/AppData/IAppDataService.h"
#include "services/RecentFiles/IRecentFilesManager.h"

namespace orbalt {

// The file holds a JSON array, newest first, of objects with the one member "FilePath". Loading
// never fails (a missing, unreadable or malformed file leaves the list empty); saving writes the
// whole list, atomically, and a failure reaches the caller.
class RecentFilesManager final : public IRecentFilesManager {
    Q_OBJECT

public:
    static constexpr int MaximumEntries = 7;

    // Creates the product folder when it is missing (an IOError when it cannot be).
    explicit RecentFilesManager(std::shared_ptr<IAppDataService> appData, QObject* parent = nullptr);

    ObservableCollection<FilePathItem>& RecentFilePaths() override { return recentFilePaths_; }
    bool IsRecentFileAvailable() const override { return isRecentFileAvailable_; }
    const QString& FilePath() const { return filePath_; }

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

    std::shared_ptr<IAppDataService> appData_;
    ObservableCollection<FilePathItem> recentFilePaths_;
    QString filePath_;
    std::mutex loadMutex_;
    bool isRecentFileAvailable_ = false;
    std::atomic<bool> loaded_ = false;
};

}  // namespace orbalt
