/*
 * Builds a framed list over a proxy model that can freeze the ticks, and uses the view's selection
 * as a highlight separate from them. Derived lists supply the context menu, and the event filter
 * decides when it opens and when the highlight ends. HighlightedParameter turns the selection into
 * the value that commands receive, which has to be read before the highlight is cleared.
 */
#include "controls/CheckListBox.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

#include "controls/CheckableItemsProxyModel.h"
#include "controls/Logic/ModelItems.h"
#include "controls/Styles/StyleClass.h"

namespace orbalt {

namespace {

constexpr int CheckColumnWidth = 30;

}  // namespace

CheckListBox::CheckListBox(QWidget* parent)
    : QWidget(parent), frame_(new QFrame(this)), header_(new QLabel(this)), list_(new QListView(this)),
      proxy_(new CheckableItemsProxyModel(this))
{
    QFrame* container = frame_;
    StyleClass::Set(container, QStringLiteral("containerBorder"));
    container->setFrameShape(QFrame::StyledPanel);
    headerBorder_ = new QFrame(container);
    StyleClass::Set(headerBorder_, QStringLiteral("headerBorder"));

    StyleClass::Set(list_, QStringLiteral("listBox"));
    // Each click toggles its own row's highlight, so several rows can be gathered without a
    // modifier key.
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setContextMenuPolicy(Qt::DefaultContextMenu);
    list_->setModel(proxy_);
    list_->installEventFilter(this);
    // Mouse events reach the viewport while key and focus events reach the list, so the filter is
    // needed on both.
    list_->viewport()->installEventFilter(this);

    auto* inner = new QVBoxLayout(container);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    inner->addWidget(headerBorder_);
    inner->addWidget(list_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    // Focus given to this widget lands on the list, whose FocusOut the filter watches.
    setFocusProxy(list_);
}

QLabel* CheckListBox::NewCheckMark(QWidget* parent) const
{
    auto* checkMark = new QLabel(QStringLiteral("\u2714"), parent);
    QFont markFont(font());
    markFont.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol")});
    markFont.setBold(true);
    checkMark->setFont(markFont);
    checkMark->setFixedWidth(CheckColumnWidth);
    checkMark->setAlignment(Qt::AlignCenter);
    return checkMark;
}

void CheckListBox::SetItemsSource(QAbstractItemModel* rows)
{
    // The QPointer turns null if the model is destroyed elsewhere, which HighlightedParameter
    // checks for.
    rows_ = rows;
    proxy_->setSourceModel(rows);
}

QString CheckListBox::Header() const
{
    return header_->text();
}

void CheckListBox::SetHeader(const QString& header)
{
    header_->setText(header);
}

void CheckListBox::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    proxy_->SetIsLocked(locked);
}

QVariant CheckListBox::HighlightedParameter() const
{
    if (rows_ == nullptr)
        return QVariantList();
    QList<int> rows;
    // The view shows the proxy, but an identity proxy keeps row numbers, so they fit rows_
    // unchanged.
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows << index.row();
    // The selection comes in no promised order: rows highlighted as 4, then 1, are passed on as 1,
    // 4.
    std::sort(rows.begin(), rows.end());
    return ModelItems::ParameterOf(*rows_, rows);
}

QMenu* CheckListBox::NewContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setEnabled(!isLocked_);
    return menu;
}

QAction* CheckListBox::AddCommandEntry(QMenu* menu, const QString& text, const ControlCommand& command,
                                       const QVariant& highlighted)
{
    QAction* action = menu->addAction(text);
    action->setEnabled(command.CanRun(highlighted));
    // The lambda holds copies, so the entry runs with the rows given when it was made, whatever
    // the selection is by then. With the menu as context, the connection ends with it.
    connect(action, &QAction::triggered, menu, [command, highlighted] { command.TryExecute(highlighted); });
    return action;
}

void CheckListBox::ClearHighlight()
{
    list_->selectionModel()->clearSelection();
}

void CheckListBox::ShowContextMenu(const QPoint& globalPosition)
{
    QMenu* menu = CreateContextMenu();
    // exec blocks until the menu closes while events still arrive; the flag keeps a FocusOut in
    // that time from clearing the highlight.
    menuOpen_ = true;
    menu->exec(globalPosition);
    menuOpen_ = false;
    delete menu;
    // The menu closed, whether or not an entry was chosen: the highlight has served.
    ClearHighlight();
}

bool CheckListBox::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == list_ || watched == list_->viewport()) && event->type() == QEvent::ContextMenu) {
        auto* context = static_cast<QContextMenuEvent*>(event);
        QPoint at = context->globalPos();
        // A menu opened by key goes below the current row, or to the viewport's top left corner
        // when there is none.
        if (context->reason() != QContextMenuEvent::Mouse) {
            const QRect current = list_->visualRect(list_->currentIndex());
            at = list_->viewport()->mapToGlobal(current.isValid() ? current.bottomLeft() : QPoint(0, 0));
        }
        ShowContextMenu(at);
        // Handled here, so the event goes no further to the list.
        return true;
    }
    if (watched == list_ && event->type() == QEvent::FocusOut && !menuOpen_
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        ClearHighlight();
    }
    return false;
}

}  // namespace orbalt
