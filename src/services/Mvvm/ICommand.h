#pragma once

// How to use
// ----------
// What a button, a menu item or a key binds to: Execute with a parameter (a QVariant, empty
// for commands that take none), CanExecute for the same parameter, and CanExecuteChanged,
// after which a bound control asks CanExecute again. The two implementations are
// RelayCommand (synchronous work) and AsyncRelayCommand (awaited work). Command parameters
// that are objects travel as QObject pointers; see CommandParameter.h.

#include <QObject>
#include <QVariant>

namespace orbalt {

class ICommand : public QObject {
    Q_OBJECT

public:
    explicit ICommand(QObject* parent = nullptr) : QObject(parent) {}
    Q_DISABLE_COPY_MOVE(ICommand)

    virtual bool CanExecute(const QVariant& parameter) const = 0;
    virtual void Execute(const QVariant& parameter) = 0;

    // Tells the bound controls to ask CanExecute again (the state it depends on changed).
    void NotifyCanExecuteChanged() { emit CanExecuteChanged(); }

signals:
    void CanExecuteChanged();
};

}  // namespace orbalt
