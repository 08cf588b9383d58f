#include "Views/SelectableTypesListBox.h"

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

#include "controls/CheckableItemsProxyModel.h"
#include "controls/Logic/ModelItems.h"
#include "controls/Styles/StyleClass.h"

namespace orbalt {

namespace {

constexpr int CheckColumnWidth = 30;

// The check mark of the header, in a font Debian installs, so it shows everywhere.
QFont CheckMarkFont(const QFont& base)
{
    QFont font(base);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol")});
    font.setBold(true);
    return font;
}

}  // namespace

const SelectableTypesListBox::Variant& SelectableTypesListBox::LunarEclipseTypes()
{
    static const Variant variant{"SelectableLunarEclipseTypesListBoxControl", "EclipseTypeSelectionsListBox",
                                 "LunarEclipseTypesListBox", "EclipseTypeSelectionsContextMenu",
                                 "SelectLunarEclipseTypesMenuItem", "DeselectLunarEclipseTypesMenuItem",
                                 "EclipseTypeSelectionCheckBox", "Eclipse Types"};
    return variant;
}

const SelectableTypesListBox::Variant& SelectableTypesListBox::SolarEclipseTypes()
{
    static const Variant variant{"SelectableSolarEclipseTypesListBoxControl", "EclipseTypeSelectionsListBox",
                                 "SolarEclipseTypesListBox", "EclipseTypeSelectionsContextMenu",
                                 "SelectSolarEclipseTypesMenuItem", "DeselectSolarEclipseTypesMenuItem",
                                 "EclipseTypeSelectionCheckBox", "Eclipse Types"};
    return variant;
}

const SelectableTypesListBox::Variant& SelectableTypesListBox::MoonPhases()
{
    static const Variant variant{"SelectableMoonPhasesListBoxControl", "PhaseSelectionsListBox", "MoonPhasesListBox",
                                 "PhaseSelectionsContextMenu", "SelectMoonPhasesMenuItem",
                                 "DeselectMoonPhasesMenuItem", "PhaseSelectionCheckBox", "Moon Phase Types"};
    return variant;
}

SelectableTypesListBox::SelectableTypesListBox(const Variant& variant, QWidget* parent)
    : QWidget(parent), variant_(variant), header_(new QLabel(this)), list_(new QListView(this)),
      proxy_(new CheckableItemsProxyModel(this))
{
    setObjectName(QString::fromLatin1(variant.ControlName));
    auto* container = new QFrame(this);
    StyleClass::Set(container, QStringLiteral("containerBorder"));
    container->setFrameShape(QFrame::StyledPanel);
    auto* headerBorder = new QFrame(container);
    StyleClass::Set(headerBorder, QStringLiteral("headerBorder"));
    auto* headerGrid = new QWidget(headerBorder);
    StyleClass::Set(headerGrid, QStringLiteral("listBoxHeader"));
    auto* headerLayout = new QHBoxLayout(headerGrid);
    headerLayout->setContentsMargins(0, 2, 4, 2);
    headerLayout->setSpacing(0);
    auto* checkMark = new QLabel(QStringLiteral("\u2714"), headerGrid);
    checkMark->setFont(CheckMarkFont(font()));
    checkMark->setFixedWidth(CheckColumnWidth);
    checkMark->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(checkMark);
    headerLayout->addWidget(header_, 1);
    auto* borderLayout = new QVBoxLayout(headerBorder);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    borderLayout->addWidget(headerGrid);

    list_->setObjectName(QString::fromLatin1(variant.ListName));
    list_->setAccessibleName(QString::fromLatin1(variant.ListAutomationId));
    StyleClass::Set(list_, QStringLiteral("listBox"));
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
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
    SetHeader(QString::fromLatin1(variant.Header));
}

void SelectableTypesListBox::SetItemsSource(QAbstractItemModel* rows)
{
    rows_ = rows;
    proxy_->setSourceModel(rows);
}

QString SelectableTypesListBox::Header() const
{
    return header_->text();
}

void SelectableTypesListBox::SetHeader(const QString& header)
{
    header_->setText(header);
}

void SelectableTypesListBox::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    proxy_->SetIsLocked(locked);
}

QVariant SelectableTypesListBox::HighlightedRows() const
{
    if (rows_ == nullptr)
        return QVariantList();
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return ModelItems::ParameterOf(*rows_, rows);
}

void SelectableTypesListBox::ClearHighlight()
{
    list_->selectionModel()->clearSelection();
}

QMenu* SelectableTypesListBox::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(variant_.MenuName));
    StyleClass::Set(menu, QStringLiteral("contextMenuItem"));
    const QVariant highlighted = HighlightedRows();
    const auto add = [&](const char* text, const char* id, const ControlCommand& command) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(id));
        action->setEnabled(command.CanRun(highlighted));
        connect(action, &QAction::triggered, menu, [command, highlighted] { command.TryExecute(highlighted); });
    };
    add("Select", variant_.SelectItemId, selectCmd_);
    add("Deselect", variant_.DeselectItemId, deselectCmd_);
    menu->setEnabled(!isLocked_);
    return menu;
}

void SelectableTypesListBox::ShowContextMenu(const QPoint& globalPosition)
{
    QMenu* menu = CreateContextMenu();
    menuOpen_ = true;
    menu->exec(globalPosition);
    menuOpen_ = false;
    delete menu;
    // The menu closed, whether or not an entry was chosen: the highlight has served.
    ClearHighlight();
}

bool SelectableTypesListBox::eventFilter(QObject* watched, QEvent* event)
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
