#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "workspace/IWorkspaceRepository.h"
#include "viewmodels/Services/IDefaultSettingsService.h"
#include "workspace/WorkspaceServices.h"

namespace orbalt {

// Reads a document into plain data on a worker (nothing is built when it cannot be read), then
// builds the view models on the UI thread. Writes the document on the UI thread (the models
// must not change meanwhile), handing it in pieces to FileStore, which writes them on its own
// thread to a temporary file beside the file that then replaces it in one step.
class WorkspaceRepository final : public IWorkspaceRepository {
public:
    // services: what the workspaces made here hand to their studies.
    WorkspaceRepository(std::shared_ptr<IDefaultSettingsService> defaultSettingsService, WorkspaceServices services);

    std::unique_ptr<WorkspaceViewModel> NewWorkspace() override;
    QCoro::Task<std::unique_ptr<WorkspaceViewModel>> OpenWorkspace(QString path) override;
    QCoro::Task<> SaveWorkspace(QString path, WorkspaceViewModel* workspace) override;
    QCoro::Task<> SaveWorkspaceAs(QString path, WorkspaceViewModel* workspace) override;

    QString CurrentFilePath() const override { return currentFilePath_; }

    // The name a workspace saved at the path takes: the file name without its last extension.
    static QString WorkspaceNameOf(const QString& path);
    // The document text of the workspace as it stands, whole or in pieces of about a megabyte.
    static QByteArray WriteDocument(WorkspaceViewModel& workspace);
    static void WriteDocument(WorkspaceViewModel& workspace, std::function<void(std::string_view)> sink);

private:
    std::shared_ptr<IDefaultSettingsService> defaultSettingsService_;
    WorkspaceServices services_;
    QString currentFilePath_;
};

}  // namespace orbalt
