#include "controls/SelectableBodiesListBox.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

#include "controls/Logic/ModelItems.h"
#include "controls/CheckableItemsProxyModel.h"
#include "controls/PresetMenuBuilder.h"

namespace orbalt {

namespace {

// The check mark is drawn with a font that Debian installs (fonts-dejavu-core), so it
// shows on every machine the program is built for.
QFont CheckMarkFont(const QFont& base)
{
    QFont font(base);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol")});
    font.setBold(true);
    return font;
}

}  // namespace

SelectableBodiesListBox::SelectableBodiesListBox(QWidget* parent)
    : QWidget(parent), checkMark_(new QLabel(QStringLiteral("\u2714"), this)), header_(new QLabel(this)),
      list_(new QListView(this)), proxy_(new CheckableItemsProxyModel(this)), builder_(new PresetMenuBuilder(this))
{
    setObjectName(QStringLiteral("SelectableBodiesListBoxControl"));
    auto* container = new QFrame(this);
    container->setProperty("styleClass", QStringLiteral("containerBorder"));
    container->setFrameShape(QFrame::StyledPanel);
    auto* headerBorder = new QFrame(container);
    headerBorder->setProperty("styleClass", QStringLiteral("headerBorder"));
    auto* headerLayout = new QHBoxLayout(headerBorder);
    headerLayout->setContentsMargins(0, 2, 4, 2);
    headerLayout->setSpacing(0);
    checkMark_->setFont(CheckMarkFont(font()));
    checkMark_->setFixedWidth(30);
    checkMark_->setAlignment(Qt::AlignCenter);
    header_->setProperty("styleClass", QStringLiteral("listBoxHeader"));
    headerLayout->addWidget(checkMark_);
    headerLayout->addWidget(header_, 1);

    list_->setObjectName(QStringLiteral("BodySelectionsListBox"));
    list_->setProperty("styleClass", QStringLiteral("listBox"));
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setContextMenuPolicy(Qt::DefaultContextMenu);
    list_->setModel(proxy_);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);

    auto* inner = new QVBoxLayout(container);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    inner->addWidget(headerBorder);
    inner->addWidget(list_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    setFocusProxy(list_);
}

void SelectableBodiesListBox::SetItemsSource(QAbstractItemModel* rows)
{
    rows_ = rows;
    proxy_->setSourceModel(rows);
}

QString SelectableBodiesListBox::Header() const
{
    return header_->text();
}

void SelectableBodiesListBox::SetHeader(const QString& header)
{
    header_->setText(header);
}

void SelectableBodiesListBox::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    proxy_->SetIsLocked(locked);
}

QVariantList SelectableBodiesListBox::HighlightedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    if (rows_ == nullptr)
        return {};
    return ModelItems::ParameterOf(*rows_, rows).toList();
}

void SelectableBodiesListBox::ClearHighlight()
{
    list_->selectionModel()->clearSelection();
}

QMenu* SelectableBodiesListBox::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("BodySelectionsContextMenu"));
    const QVariant highlighted = HighlightedRows();
    auto add = [&](const char* text, const ControlCommand& command) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setProperty("styleClass", QStringLiteral("contextMenuItem"));
        action->setEnabled(command.CanRun(highlighted));
        connect(action, &QAction::triggered, menu, [command, highlighted] { command.TryExecute(highlighted); });
    };
    add(SelectText, selectBodiesCmd_);
    add(DeselectText, deselectBodiesCmd_);
    menu->addSeparator();
    builder_->AddEntries(menu, presets_, presetCommands_);
    menu->setEnabled(!isLocked_);
    return menu;
}

void SelectableBodiesListBox::ShowContextMenu(const QPoint& globalPosition)
{
    QMenu* menu = CreateContextMenu();
    menuOpen_ = true;
    menu->exec(globalPosition);
    menuOpen_ = false;
    delete menu;
    ClearHighlight();
}

bool SelectableBodiesListBox::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == list_ || watched == list_->viewport()) && event->type() == QEvent::ContextMenu) {
        auto* context = static_cast<QContextMenuEvent*>(event);
        QPoint at = context->globalPos();
        if (context->reason() != QContextMenuEvent::Mouse) {
            const QRect current = list_->visualRect(list_->currentIndex());
            at = list_->viewport()->mapToGlobal(current.isValid() ? current.bottomLeft() : QPoint(0, 0));
        }
        ShowContextMenu(at);
        return true;
    }
    if (watched == list_ && event->type() == QEvent::FocusOut && !menuOpen_
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        ClearHighlight();
    }
    return false;
}

}  // namespace orbalt
