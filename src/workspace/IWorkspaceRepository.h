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
// A file that does not exist (in a folder that does) fails with FileNotFoundError. A file beside
// which a save cut short left the copy of its old content opens all the same when it reads, and
// the user is told where that copy is (FileStore::TellOfCopyLeft); when it does not read, the
// failure says so. Saving
// replaces the file in one step: a failed save leaves the old file whole. A save takes what it
// writes from the workspace before its task first waits and writes it on another thread, so the
// UI thread goes on meanwhile. Before writing over the current file, ask whether another program
// wrote it:
//
//     if (std::optional<FileStatusStamp> found = repository->CurrentFileChangedOnDisk()) {
//         ... ask the user first; when they choose to save over it:
//         repository->AcceptCurrentFileAs(*found);
//     }
//
// A save to the current file writes only over the file as this repository last read, wrote or
// accepted it: when another program changed it meanwhile, also while the save runs, nothing is
// written and the save fails with FileChangedMeanwhile; ask, and save again.
//
// Call from the UI thread only.

#include <memory>
#include <optional>

#include <QCoro/QCoroTask>
#include <QString>

#include "services/Files/FileStatusStamp.h"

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
    // The workspace must stay alive until the task ends (the caller locks it); what is saved is
    // the workspace as it stood when the call was made.
    virtual QCoro::Task<> SaveWorkspace(QString path, WorkspaceViewModel* workspace) = 0;
    virtual QCoro::Task<> SaveWorkspaceAs(QString path, WorkspaceViewModel* workspace) = 0;

    virtual QString CurrentFilePath() const = 0;
    // How the current file stands now when it is no longer as this repository last read, wrote
    // or accepted it: another program wrote it or put another file in its place. None when it is
    // as it was, when there is no current file, or when nothing is at its path now.
    virtual std::optional<FileStatusStamp> CurrentFileChangedOnDisk() const = 0;
    // The user chose to save over the current file as `found` (from CurrentFileChangedOnDisk)
    // says it stood: the next save writes over that, and not over a change made after it.
    virtual void AcceptCurrentFileAs(const FileStatusStamp& found) = 0;
};

}  // namespace orbalt
