#pragma once

// How to use
// ----------
// Binds a button or a menu action to a view model's command, as a form binds Command: a click
// (or a triggered action, or the action's shortcut) runs the command with the parameter the
// binding gives, and the control is enabled exactly while the command can execute with that
// parameter, following CanExecuteChanged. Before it runs, the box being edited hands over its
// value (EditHandOver), so the command reads what the boxes show:
//
//     CommandBinding::Bind(saveButton, viewModel->SaveItemsCmd());
//     CommandBinding::Bind(deleteButton, viewModel->DeleteItemCmd(), [grid] { return QVariant(grid->SelectedRows()); });
//     connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, deleteButton,
//             [deleteButton] { CommandBinding::Refresh(deleteButton); });   // the parameter changed
//
// Binding a control again replaces its earlier binding (a main-window button follows the open
// workspace's command); binding it to no command disables it. An extra condition joins the
// command's own (the control is enabled only while both allow it); call Refresh when it may
// have changed.

#include <functional>

#include <QPointer>
#include <QVariant>

#include "services/Mvvm/ICommand.h"

class QAbstractButton;
class QAction;
class QObject;

namespace orbalt {

class CommandBinding {
public:
    using Parameter = std::function<QVariant()>;
    using Condition = std::function<bool()>;

    CommandBinding() = delete;

    static void Bind(QAbstractButton* button, ICommand* command, Parameter parameter = {}, Condition extra = {});
    static void Bind(QAction* action, ICommand* command, Parameter parameter = {}, Condition extra = {});
    // Asks the bound command again whether the control may be used.
    static void Refresh(QObject* control);
    // The command a control is bound to, or null.
    static ICommand* CommandOf(const QObject* control);
};

}  // namespace orbalt
