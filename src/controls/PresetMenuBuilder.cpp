/*
 * Fills a menu with a submenu of presets and two general commands, and opens a further menu of
 * commands on a right-clicked preset. AddEntries stores the commands, tags each preset's entry
 * with the preset it stands for and makes the builder the submenu's event filter. The filter reads
 * the tag back and hands it, with the stored commands, to CreatePresetContextMenu. The builder
 * keeps only a pointer to the commands, so they must live as long as the submenu can be
 * right-clicked.
 */
#include "controls/PresetMenuBuilder.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include "controls/ControlGlyphs.h"
#include "controls/Logic/ModelItems.h"

namespace orbalt {

namespace {

// Only preset entries carry this property, so it also tells the event filter whether an action is
// a preset.
constexpr const char* PresetRowProperty = "presetRow";

// The enabled state is worked out once, when the entry is made. The connection holds its own
// copies of the command and the parameter, so the caller's may go away before the entry is
// triggered.
QAction* AddCommand(QMenu* menu, const QString& text, const ControlCommand& command, const QVariant& parameter,
                    const QString& styleClass)
{
    QAction* action = menu->addAction(text);
    action->setProperty("styleClass", styleClass);
    action->setEnabled(command.CanRun(parameter));
    QObject::connect(action, &QAction::triggered, menu, [command, parameter] { command.TryExecute(parameter); });
    return action;
}

// Puts the default mark on the entries of the presets that are the default, and takes it from
// the others; each entry is found by the preset it stands for.
void MarkDefaults(QMenu* list, const QAbstractItemModel& presets)
{
    const QIcon chevron = ControlGlyphs::ChevronIcon(ControlGlyphs::Direction::Right);
    const QList<QAction*> entries = list->actions();
    for (int row = 0; row < presets.rowCount(); ++row) {
        const QVariant preset = ModelItems::ParameterOf(presets, row);
        for (QAction* entry : entries)
            if (entry->property(PresetRowProperty) == preset)
                entry->setIcon(PresetMenuBuilder::IsDefault(presets, row) ? chevron : QIcon());
    }
}

}  // namespace

PresetMenuBuilder::PresetMenuBuilder(QObject* parent) : QObject(parent) {}

bool PresetMenuBuilder::IsDefault(const QAbstractItemModel& presets, int row)
{
    return ModelItems::FlagOf(presets, row, "IsDefault");
}

void PresetMenuBuilder::AddEntries(QMenu* menu, QAbstractItemModel* presets, const PresetCommands& commands)
{
    // A later call replaces this pointer, and submenus built earlier then use the newer commands
    // too.
    commands_ = &commands;
    QMenu* list = menu->addMenu(QString::fromLatin1(PresetsText));
    list->menuAction()->setProperty("styleClass", QStringLiteral("parentMenuItem"));
    list->installEventFilter(this);
    // Without a model the submenu is empty, and the two general commands are still added.
    const int count = presets != nullptr ? presets->rowCount() : 0;
    for (int row = 0; row < count; ++row) {
        const QString name = presets->data(presets->index(row, 0), Qt::DisplayRole).toString();
        // A preset name is shown as typed: '&' is no access key there.
        const QVariant preset = ModelItems::ParameterOf(*presets, row);
        // A menu takes a single '&' as an access key and shows "&&" as one '&': "A&B" is passed as
        // "A&&B" and reads "A&B".
        QAction* entry = AddCommand(list, QString(name).replace(u'&', QStringLiteral("&&")), commands.ApplyPresetCmd,
                                    preset, QStringLiteral("presetMenuItem"));
        entry->setProperty(PresetRowProperty, preset);
        // The default mark is the entry's icon, so it has to show even where the application hides
        // icons in menus.
        entry->setIconVisibleInMenu(true);
        // The entry stays enabled so that its own menu can be opened on it.
        entry->setEnabled(true);
    }
    if (presets != nullptr) {
        MarkDefaults(list, *presets);
        // Set Default chosen from a preset's own menu leaves this menu open: the mark follows
        // the presets while it shows.
        const QPointer<QAbstractItemModel> model(presets);
        // The submenu is the connection's context: once it is destroyed the lambda no longer runs,
        // so the plain `list` pointer cannot dangle there.
        connect(presets, &QAbstractItemModel::dataChanged, list, [list, model] {
            if (model)
                MarkDefaults(list, *model);
        });
    }
    list->setEnabled(true);
    AddCommand(menu, QString::fromLatin1(NewPresetText), commands.NewPresetCmd, {}, QStringLiteral("subMenuItem"));
    AddCommand(menu, QString::fromLatin1(ClearDefaultText), commands.ClearDefaultPresetCmd, {}, QStringLiteral("subMenuItem"));
}

QMenu* PresetMenuBuilder::CreatePresetContextMenu(QWidget* parent, const PresetCommands& commands, const QVariant& preset)
{
    auto* menu = new QMenu(parent);
    // The menu deletes itself when closed, so a caller must not use the pointer after that; it is
    // returned unopened.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString item = QStringLiteral("contextMenuItem");
    AddCommand(menu, QString::fromLatin1(SetDefaultText), commands.SetDefaultPresetCmd, preset, item);
    AddCommand(menu, QString::fromLatin1(RenameText), commands.RenamePresetCmd, preset, item);
    AddCommand(menu, QString::fromLatin1(ReplaceText), commands.ReplacePresetCmd, preset, item);
    AddCommand(menu, QString::fromLatin1(DeleteText), commands.DeletePresetCmd, preset, item);
    return menu;
}

// True keeps an event from the submenu, false lets it through. A right click opens the preset's
// menu on the press, and the context menu event also covers requests from the keyboard.
bool PresetMenuBuilder::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QMenu*>(watched);
    if (list == nullptr || commands_ == nullptr)
        return false;
    QAction* action = nullptr;
    QPoint at;
    if (event->type() == QEvent::ContextMenu) {
        auto* context = static_cast<QContextMenuEvent*>(event);
        // A request from the keyboard has no pointer position to go by, so it takes the
        // highlighted entry and opens the menu at that entry's centre.
        action = context->reason() == QContextMenuEvent::Mouse ? list->actionAt(context->pos()) : list->activeAction();
        at = context->reason() == QContextMenuEvent::Mouse ? context->globalPos()
                                                           : list->mapToGlobal(list->actionGeometry(action != nullptr ? action : list->activeAction()).center());
    } else if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        action = list->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A right click must not apply the preset under the pointer.
        return true;
    } else {
        return false;
    }
    // A right click beside the presets is still swallowed, but opens nothing.
    if (action == nullptr || !action->property(PresetRowProperty).isValid())
        return true;
    QMenu* context = CreatePresetContextMenu(list, *commands_, action->property(PresetRowProperty));
    // popup() returns at once, unlike exec(), so the filter finishes while the new menu is still
    // open.
    context->popup(at);
    return true;
}

}  // namespace orbalt
