#pragma once

#include <memory>

#include "workspace/IWorkspaceRepository.h"
#include "workspace/Services/IDefaultSettingsService.h"
#include "workspace/WorkspaceServices.h"

namespace orbalt {

// Reads a document into plain data on a worker (nothing is built when it cannot be read), then
// builds the view models on the UI thread. Writes the document into memory on the UI thread
// (the models must not change meanwhile) and the file through FileStore: a temporary file
// beside it that replaces it in one step.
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
    // The document text of the workspace as it stands.
    static QByteArray WriteDocument(WorkspaceViewModel& workspace);

private:
    std::shared_ptr<IDefaultSettingsService> defaultSettingsService_;
    WorkspaceServices services_;
    QString currentFilePath_;
};

}  // namespace orbalt
