#pragma once

// How to use
// ----------
// Creates new workspaces and reads and writes workspace documents (".orbalt"). It remembers the
// path of the open document (CurrentFilePath, empty for a workspace never saved), names the
// workspace after its file on every save, and links the timelines of a read workspace to it.
// Errors end the returned task; the caller (the main view model) reports them:
//
//     std::unique_ptr<WorkspaceViewModel> opened = co_await repository->OpenWorkspace(path);
//     co_await repository->SaveWorkspace(path, workspace);
//
// A file that does not exist (in a folder that does) fails with FileNotFoundError. Saving
// replaces the file in one step: a failed save leaves the old file whole. Call from the UI
// thread only.

#include <memory>

#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

class WorkspaceViewModel;

class IWorkspaceRepository {
public:
    virtual ~IWorkspaceRepository() = default;

    // A new, empty workspace named "New workspace" with a copy of the application defaults;
    // CurrentFilePath becomes empty.
    virtual std::unique_ptr<WorkspaceViewModel> NewWorkspace() = 0;
    // Reads the document at the path; CurrentFilePath becomes the path.
    virtual QCoro::Task<std::unique_ptr<WorkspaceViewModel>> OpenWorkspace(QString path) = 0;
    // Names the workspace after the file, writes the document; CurrentFilePath becomes the path.
    // The workspace must stay alive and unchanged until the task ends (the caller locks it).
    virtual QCoro::Task<> SaveWorkspace(QString path, WorkspaceViewModel* workspace) = 0;
    virtual QCoro::Task<> SaveWorkspaceAs(QString path, WorkspaceViewModel* workspace) = 0;

    virtual QString CurrentFilePath() const = 0;
};

}  // namespace orbalt
