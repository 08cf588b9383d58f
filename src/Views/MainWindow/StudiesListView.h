#pragma once

#include <QListView>
#include <QPoint>
#include <QPointer>

#include "workspace/WorkspaceViewModel.h"

class QAction;

namespace orbalt {

struct StudyKind;
class StudyViewModel;

// The studies list of the main window: one row per study of the open workspace (its kind's
// icon and its name), the selection kept in step with the workspace's selected study, Copy and
// Delete in a context menu, the Delete key, and drag reordering. A drag is refused while the
// workspace is locked (saved or loaded): the list would otherwise reorder a collection being
// written. Drop rules: onto another row, the dragged study takes that row's place; below the
// last row, it goes to the end; onto itself, nothing moves. The dragged study ends selected.
class StudiesListView final : public QListView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudiesListView)

public:
    // The distance the pointer must travel before a press becomes a drag.
    static constexpr int DragThreshold = 4;
    // Each row is this high, its study icon this wide and high.
    static constexpr int RowHeight = 26;
    static constexpr int IconSize = 14;
    static constexpr const char* MimeType = "application/x-orbalt-study";

    explicit StudiesListView(QWidget* parent = nullptr);

    // Shows the workspace's studies (none: an empty list).
    void SetWorkspace(WorkspaceViewModel* workspace);
    WorkspaceViewModel* Workspace() const { return workspace_; }

    QAction* CopyAction() const { return copyAction_; }
    QAction* DeleteAction() const { return deleteAction_; }

    // The study of a row, or null.
    StudyViewModel* StudyAt(int row) const;
    // Moves the study at `from` as a drop at row `to` (-1: below the last row) does, selecting
    // it; false when the drop is refused (the workspace locked, no such study).
    bool DropStudy(int from, int to);

    static const StudyKind* KindOf(const StudyViewModel* study);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowSelectedStudy();
    void OnCurrentChanged(const QModelIndex& current);
    bool AcceptsDrag(const QMimeData* data) const;
    void StartDrag(int row);

    QPointer<WorkspaceViewModel> workspace_;
    QAction* copyAction_;
    QAction* deleteAction_;
    int pressedRow_ = -1;
    QPoint dragStartPoint_;
    int dragSourceRow_ = -1;
    bool syncing_ = false;
};

}  // namespace orbalt
