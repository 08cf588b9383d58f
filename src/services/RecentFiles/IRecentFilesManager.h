#pragma once

// How to use
// ----------
// The most recently opened or saved workspace documents, newest first, at most 7, kept in
// "RecentFiles.json" in the product folder. The main view model loads it once, adds a path
// after every successful open or save, and removes a path whose file is gone:
//
//     recentFiles->Load();
//     co_await recentFiles->AddOrUpdateAsync(path);   // a failed save is thrown to the caller
//
// The recent-files menu shows RecentFilePaths and is enabled by IsRecentFileAvailable. UI thread
// only, except Load.

#include <QCoro/QCoroTask>
#include <QString>

#include "services/Collections/ObservableCollection.h"
#include "services/Mvvm/ObservableObject.h"
#include "services/RecentFiles/FilePathItem.h"

namespace orbalt {

class IRecentFilesManager : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool IsRecentFileAvailable READ IsRecentFileAvailable NOTIFY IsRecentFileAvailableChanged)

public:
    using ObservableObject::ObservableObject;

    virtual ObservableCollection<FilePathItem>& RecentFilePaths() = 0;
    virtual bool IsRecentFileAvailable() const = 0;

    virtual void Load() = 0;
    virtual QCoro::Task<> AddOrUpdateAsync(QString filePath) = 0;
    virtual QCoro::Task<> RemoveAsync(QString filePath) = 0;
    virtual QCoro::Task<> SaveAsync() = 0;

signals:
    void IsRecentFileAvailableChanged();
};

}  // namespace orbalt
