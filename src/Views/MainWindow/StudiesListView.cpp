/*
 * Shows a workspace's studies as a list and keeps the current row and the workspace's selected
 * study in step in both directions. SetWorkspace comes first: it supplies the model, the commands
 * behind the context menu and the signals that tie the two selections together, and a flag stops
 * one side's update from echoing back through the other. Reordering runs from a left press through
 * a move past the threshold into StartDrag, whose blocking drag loop delivers the drag and drop
 * events to this same view. The drop ends in DropStudy, which moves the study within the
 * workspace's own list.
 */
#include "Views/MainWindow/StudiesListView.h"

#include <QAction>
#include <QDrag>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "Views/ValueConverters/StudyTypeToGeometryConverter.h"
#include "viewmodels/KindStudyViewModel.h"
#include "controls/CommandBinding.h"
#include "controls/Styles/GlyphClass.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/StyleClass.h"
#include "services/Collections/ObservableListModel.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "workspace/TimelineStudyViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

// Null for an invalid index too: its data is an empty variant, which converts to a null object,
// and the cast passes null through.
StudyViewModel* StudyOf(const QModelIndex& index)
{
    return qobject_cast<StudyViewModel*>(index.data(ObservableListModel::ItemRole).value<QObject*>());
}

// A row: the kind's icon (mundane kinds glyph 3, natal kinds 4, the timeline 5) and the name.
// A row is as wide as the list: a name too long for it ends in "…" and reads whole in the
// row's tooltip, instead of a scrollbar that would take a row's height from the list.
class StudyRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills in the name and state first; the icon is then laid over its result. A
    // row whose study has no known kind keeps what the base set.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (const StudyKind* kind = StudiesListView::KindOf(StudyOf(index))) {
            option->icon = StudyTypeToGeometryConverter::Icon(kind);
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }

    // Width 0 means that no name, however long, can widen the contents beyond the view.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, StudiesListView::RowHeight};
    }

    // The tooltip appears only when the name is really cut. The option handed in lacks the row's
    // text and icon, so a copy is filled first; without the icon the style would report too wide a
    // text area. A name of 180 pixels in an area of 150 shows the tooltip, one of exactly 150
    // hides it.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QStyle* style = view->style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &row, view);
        if (row.fontMetrics.horizontalAdvance(row.text) > text.width())
            QToolTip::showText(event->globalPos(), row.text, view);
        else
            QToolTip::hideText();
        return true;
    }
};

}  // namespace

StudiesListView::StudiesListView(QWidget* parent)
    : QListView(parent),
      copyAction_(new QAction(QStringLiteral("&Copy"), this)),
      deleteAction_(new QAction(QStringLiteral("&Delete"), this))
{
    setObjectName(QStringLiteral("StudiesListBox"));
    setAccessibleName(QStringLiteral("StudiesListBox"));
    StyleClass::Set(this, QStringLiteral("studiesListBox"));
    setItemDelegate(new StudyRowDelegate(this));
    setIconSize({IconSize, IconSize});
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setAcceptDrops(true);
    setDragEnabled(false);  // the drag is started here, with the threshold of the main window
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);

    copyAction_->setObjectName(QStringLiteral("CopyStudyContextMenuItem"));
    copyAction_->setIcon(IconLibrary::Icon("CopyItemGeometry", GlyphClass::Type8));
    deleteAction_->setObjectName(QStringLiteral("DeleteStudyContextMenuItem"));
    deleteAction_->setIcon(IconLibrary::Icon("TrashGeometry", GlyphClass::Type7));
    addAction(copyAction_);
    addAction(deleteAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    SetWorkspace(nullptr);
}

// Null for a null study or one of neither class. The kind is borrowed, so the caller must not
// delete it.
const StudyKind* StudiesListView::KindOf(const StudyViewModel* study)
{
    if (const auto* kind = qobject_cast<const KindStudyViewModel*>(study))
        return &kind->Kind();
    if (qobject_cast<const TimelineStudyViewModel*>(study) != nullptr)
        return &StudyKind::Timeline();
    return nullptr;
}

void StudiesListView::SetWorkspace(WorkspaceViewModel* workspace)
{
    if (workspace_ != nullptr)
        disconnect(workspace_, nullptr, this, nullptr);
    workspace_ = workspace;
    // This has to precede the connection to currentChanged below: setting a model gives the view a
    // new selection model, and a connection made earlier would listen to the old one.
    setModel(workspace != nullptr ? &workspace->StudyViewModels() : nullptr);
    CommandBinding::Bind(copyAction_, workspace != nullptr ? workspace->CopyStudyCmd() : nullptr);
    CommandBinding::Bind(deleteAction_, workspace != nullptr ? workspace->DeleteStudyCmd() : nullptr);
    if (workspace == nullptr)
        return;
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(current); });
    connect(workspace, &WorkspaceViewModel::SelectedStudyViewModelChanged, this, &StudiesListView::ShowSelectedStudy);
    ShowSelectedStudy();
}

StudyViewModel* StudiesListView::StudyAt(int row) const
{
    if (model() == nullptr || row < 0 || row >= model()->rowCount())
        return nullptr;
    return StudyOf(model()->index(row, 0));
}

// Carries the workspace's selection to the list. With no selected study, or one that isn't in the
// model, the list ends up with neither a selection nor a current row.
void StudiesListView::ShowSelectedStudy()
{
    if (workspace_ == nullptr || syncing_)
        return;
    syncing_ = true;
    StudyViewModel* selected = workspace_->SelectedStudyViewModel();
    QModelIndex found;
    for (int row = 0; row < model()->rowCount() && selected != nullptr; ++row)
        if (StudyAt(row) == selected)
            found = model()->index(row, 0);
    if (found.isValid()) {
        selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        scrollTo(found);
    } else {
        selectionModel()->clearSelection();
        // Clearing the selection leaves the current index where it was, so that is reset
        // separately.
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    syncing_ = false;
}

// Carries the list's current row to the workspace, null when no row is current. The flag makes
// ShowSelectedStudy return at once if the workspace announces the change during the call.
void StudiesListView::OnCurrentChanged(const QModelIndex& current)
{
    if (workspace_ == nullptr || syncing_)
        return;
    syncing_ = true;
    workspace_->SetSelectedStudyViewModel(StudyOf(current));
    syncing_ = false;
}

void StudiesListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && workspace_ != nullptr) {
        ICommand* remove = workspace_->DeleteStudyCmd();
        if (remove != nullptr && remove->CanExecute({}))
            remove->Execute({});
        // The key is consumed even when the command can't run, so neither the base view nor a
        // parent acts on it.
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void StudiesListView::mousePressEvent(QMouseEvent* event)
{
    // Forgotten first, so that a press with another button or on empty space can't leave an
    // earlier row ready to drag.
    pressedRow_ = -1;
    QListView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (StudyOf(index) == nullptr)
        return;
    pressedRow_ = index.row();
    dragStartPoint_ = event->position().toPoint();
}

void StudiesListView::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedRow_ < 0 || !(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->position().toPoint() - dragStartPoint_;
    // Either axis is enough, but the distance must exceed the threshold: a move of exactly
    // DragThreshold still waits. Such small moves are not passed to the base view.
    if (std::abs(moved.x()) <= DragThreshold && std::abs(moved.y()) <= DragThreshold)
        return;
    const int row = pressedRow_;
    // Cleared before the drag starts, because its nested event loop may bring further mouse moves,
    // which must not start a second drag.
    pressedRow_ = -1;
    StartDrag(row);
}

void StudiesListView::mouseReleaseEvent(QMouseEvent* event)
{
    pressedRow_ = -1;
    QListView::mouseReleaseEvent(event);
}

void StudiesListView::StartDrag(int row)
{
    StudyViewModel* study = StudyAt(row);
    if (study == nullptr || workspace_ == nullptr || workspace_->IsLocked())
        return;
    // Valid only while exec runs below; AcceptsDrag and dropEvent read the source row from here,
    // not from the mime data.
    dragSourceRow_ = row;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(MimeType), QByteArray::number(row));
    data->setText(study->Name());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The drag picture: the row as it is drawn.
    const QRect rect = visualRect(model()->index(row, 0));
    if (rect.isValid()) {
        QPixmap picture = viewport()->grab(rect);
        drag->setPixmap(picture);
        // Keeps the picture under the cursor where the row was gripped: a press at (40, 70) on a
        // row drawn from (0, 60) gives (40, 10).
        drag->setHotSpot(dragStartPoint_ - rect.topLeft());
    }
    drag->exec(Qt::MoveAction);
    dragSourceRow_ = -1;
}

// The format alone isn't enough: the source row is set only during this view's own drag, so
// another list's drag is refused while none runs here.
bool StudiesListView::AcceptsDrag(const QMimeData* data) const
{
    return data != nullptr && data->hasFormat(QString::fromLatin1(MimeType)) && dragSourceRow_ >= 0 &&
           workspace_ != nullptr && !workspace_->IsLocked();
}

void StudiesListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (AcceptsDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void StudiesListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (AcceptsDrag(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void StudiesListView::dropEvent(QDropEvent* event)
{
    if (!AcceptsDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    const QModelIndex target = indexAt(event->position().toPoint());
    // A drop on no row, such as the space below the last one, passes -1, which means the end of
    // the list.
    DropStudy(dragSourceRow_, target.isValid() ? target.row() : -1);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Moves a study and selects it; a negative `to` means the last place. With four studies, from 1
// and to -1 give Move(1, 3). An empty list is refused by the check on `from`, so the last place is
// never -1. Dropping a study on its own row moves nothing but still selects it and returns true.
bool StudiesListView::DropStudy(int from, int to)
{
    if (workspace_ == nullptr || workspace_->IsLocked())
        return false;
    WorkspaceViewModel::StudyList& studies = workspace_->StudyViewModels();
    if (from < 0 || from >= studies.size() || to >= studies.size())
        return false;
    // Taken before the move, since afterwards `from` may hold a different study.
    StudyViewModel* dragged = studies.at(from).get();
    const int destination = to < 0 ? studies.size() - 1 : to;
    if (destination != from)
        studies.Move(from, destination);
    workspace_->SetSelectedStudyViewModel(dragged);
    ShowSelectedStudy();
    return true;
}

}  // namespace orbalt
