#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "documents/WorkspaceDocument.h"
#include "workspace/IWorkspaceRepository.h"
#include "viewmodels/Services/IDefaultSettingsService.h"
#include "workspace/WorkspaceServices.h"

namespace orbalt {

// Reads a document into plain data on a worker (nothing is built when it cannot be read), then
// builds the view models on the UI thread. A save takes the workspace as plain data on the UI
// thread (the studies' settings copied, their events shared), then makes the text on a worker,
// handing it in pieces to FileStore, which writes them on its own thread to a temporary file
// beside the file that then replaces it in one step: the window goes on meanwhile. The file's
// stamp is kept at every read and write, to tell when another program wrote it; a save to the
// current file hands it to the file store, which compares it under the file's lock right before
// the new content takes the file's place.
class WorkspaceRepository final : public IWorkspaceRepository {
public:
    // services: what the workspaces made here hand to their studies.
    WorkspaceRepository(std::shared_ptr<IDefaultSettingsService> defaultSettingsService, WorkspaceServices services);

    std::unique_ptr<WorkspaceViewModel> NewWorkspace() override;
    QCoro::Task<std::unique_ptr<WorkspaceViewModel>> OpenWorkspace(QString path) override;
    QCoro::Task<> SaveWorkspace(QString path, WorkspaceViewModel* workspace) override;
    QCoro::Task<> SaveWorkspaceAs(QString path, WorkspaceViewModel* workspace) override;

    QString CurrentFilePath() const override { return currentFilePath_; }
    std::optional<FileStatusStamp> CurrentFileChangedOnDisk() const override;
    void AcceptCurrentFileAs(const FileStatusStamp& found) override;

    // The name a workspace saved at the path takes: the file name without its last extension.
    static QString WorkspaceNameOf(const QString& path);
    // The document text of the workspace as it stands, whole or in pieces of about a megabyte.
    static QByteArray WriteDocument(WorkspaceViewModel& workspace);
    static void WriteDocument(WorkspaceViewModel& workspace, std::function<void(std::string_view)> sink);
    // What a save writes, taken from the workspace as it stands: data of its own, which another
    // thread may write while the workspace goes on.
    static std::shared_ptr<WorkspaceDocument> TakeDocument(WorkspaceViewModel& workspace);
    static void WriteDocument(const WorkspaceDocument& document, std::function<void(std::string_view)> sink);

    // Test seam: called on the thread that makes a save's text, before its first piece.
    static void SetBeforeWriteHookForTesting(std::function<void()> hook);

private:
    QCoro::Task<> Save(QString path, WorkspaceViewModel* workspace, std::optional<FileStatusStamp> unlessChangedFrom);

    std::shared_ptr<IDefaultSettingsService> defaultSettingsService_;
    WorkspaceServices services_;
    QString currentFilePath_;
    // How the current file stood when it was last read or written here, or as the user chose
    // to save over it.
    std::optional<FileStatusStamp> currentStamp_;
};

}  // namespace orbalt
