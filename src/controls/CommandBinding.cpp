/*
 * Attaches one child object to a control, and that child carries both directions of the binding:
 * the control's click or trigger goes into Run, and the command's CanExecuteChanged goes through
 * Refresh to the control's enabled state. Both read the parameter and the extra condition anew, so
 * neither value is cached. Later calls find the binder through the control, and a new Bind deletes
 * it before making another.
 */
#include "controls/CommandBinding.h"

#include <QAbstractButton>
#include <QAction>

#include "controls/EditHandOver.h"

namespace orbalt {

namespace {

constexpr const char* BinderName = "orbalt_commandBinder";

// The binding itself, a child of the control, so that it goes with the control.
class CommandBinder final : public QObject {
public:
    CommandBinder(QObject* control, ICommand* command, CommandBinding::Parameter parameter,
                  CommandBinding::Condition extra, std::function<void(bool)> setEnabled)
        : QObject(control),
          command_(command),
          parameter_(std::move(parameter)),
          extra_(std::move(extra)),
          setEnabled_(std::move(setEnabled))
    {
        setObjectName(QString::fromLatin1(BinderName));
        EditHandOver::Install();
        if (command != nullptr)
            connect(command, &ICommand::CanExecuteChanged, this, &CommandBinder::Refresh);
        // Sets the first state, since no signal has come yet; with no command this disables the
        // control.
        Refresh();
    }

    void Run()
    {
        // The command works on what the boxes show: the edit under way is handed over first, and
        // a refusal it causes can take the extra condition away.
        EditHandOver::HandOver();
        if (command_ == nullptr || (extra_ && !extra_()))
            return;
        // Fetched once, after the hand-over, so that CanExecute and Execute judge the same value.
        const QVariant parameter = Parameter();
        if (command_->CanExecute(parameter))
            command_->Execute(parameter);
    }

    void Refresh()
    {
        const bool enabled = command_ != nullptr && (!extra_ || extra_()) && command_->CanExecute(Parameter());
        setEnabled_(enabled);
    }

    ICommand* Command() const { return command_; }

private:
    QVariant Parameter() const { return parameter_ ? parameter_() : QVariant(); }

    // Becomes null when the command is destroyed, so Run and Refresh then act as with no command.
    QPointer<ICommand> command_;
    CommandBinding::Parameter parameter_;
    CommandBinding::Condition extra_;
    std::function<void(bool)> setEnabled_;
};

// CommandBinder declares no Q_OBJECT, so the search goes by the name alone: no other direct child
// of the control may carry it.
CommandBinder* BinderOf(const QObject* control)
{
    return control == nullptr ? nullptr
                              : control->findChild<CommandBinder*>(QString::fromLatin1(BinderName),
                                                                   Qt::FindDirectChildrenOnly);
}

void Unbind(QObject* control)
{
    delete BinderOf(control);
}

}  // namespace

void CommandBinding::Bind(QAbstractButton* button, ICommand* command, Parameter parameter, Condition extra)
{
    // Without this the old binder would stay connected and one click would run both commands.
    Unbind(button);
    auto* binder = new CommandBinder(button, command, std::move(parameter), std::move(extra),
                                     [button](bool enabled) { button->setEnabled(enabled); });
    QObject::connect(button, &QAbstractButton::clicked, binder, &CommandBinder::Run);
}

void CommandBinding::Bind(QAction* action, ICommand* command, Parameter parameter, Condition extra)
{
    Unbind(action);
    auto* binder = new CommandBinder(action, command, std::move(parameter), std::move(extra),
                                     [action](bool enabled) { action->setEnabled(enabled); });
    QObject::connect(action, &QAction::triggered, binder, &CommandBinder::Run);
}

void CommandBinding::Refresh(QObject* control)
{
    if (CommandBinder* binder = BinderOf(control))
        binder->Refresh();
}

ICommand* CommandBinding::CommandOf(const QObject* control)
{
    CommandBinder* binder = BinderOf(control);
    return binder != nullptr ? binder->Command() : nullptr;
}

}  // namespace orbalt
