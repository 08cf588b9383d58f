/*
 * Runs AsyncRelayCommand with coroutines that pause halfway, and checks what it reports, what it
 * refuses and how a run ends. The work waits either for a Gate, which the test opens, or for
 * ScriptedDialogService, which is given its yes-or-no answers beforehand. Tests look at the
 * command while the work waits, after it has gone on through the event loop, or both. Other cases
 * cover a refused parameter, an error thrown after a pause and a command destroyed during its run.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QSignalSpy>

#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

// Work that waits until the test lets it go on.
class Gate : public QObject {
    Q_OBJECT

public:
    // The waiting work resumes from the event loop.
    void Open()
    {
        emit Opened();
        // Lets the resumed work run before Open returns, so a test can check the outcome on the
        // next line.
        test::ProcessEvents();
    }

signals:
    // A signal is not remembered: opening the gate before the work has reached its co_await lets
    // nothing through.
    void Opened();
};

// The count goes up before the pause, so it tells how many runs have begun, not how many have
// ended. The coroutine keeps only the pointers, so the gate and the counter must outlive the wait.
QCoro::Task<> WaitFor(Gate* gate, int* runs)
{
    ++*runs;
    co_await qCoro(gate, &Gate::Opened);
}

TEST(AsyncRelayCommandTest, IsNeverReenteredWhileItRuns)
{
    Gate gate;
    int runs = 0;
    AsyncRelayCommand command([&] { return WaitFor(&gate, &runs); });
    QSignalSpy running(&command, &AsyncRelayCommand::IsRunningChanged);
    QSignalSpy canExecute(&command, &ICommand::CanExecuteChanged);

    command.Execute({});
    EXPECT_TRUE(command.IsRunning());
    EXPECT_FALSE(command.CanExecute({}));
    command.Execute({});  // a second click while the first run waits
    EXPECT_EQ(runs, 1);

    gate.Open();
    EXPECT_FALSE(command.IsRunning());
    EXPECT_TRUE(command.CanExecute({}));
    // One change when the run starts and one when it ends; the refused second Execute adds none.
    EXPECT_EQ(running.count(), 2);
    EXPECT_EQ(canExecute.count(), 2);

    command.Execute({});
    EXPECT_EQ(runs, 2);
    gate.Open();
}

TEST(AsyncRelayCommandTest, TheCanExecuteFunctionDecidesWhileIdle)
{
    int runs = 0;
    Gate gate;
    AsyncRelayCommand command([&](const QVariant&) { return WaitFor(&gate, &runs); },
                              [](const QVariant& parameter) { return parameter.toBool(); });

    // The parameter false makes the command refuse. Nobody opens the gate, so this await ends only
    // because the work was never started.
    test::Await(command.ExecuteAsync(false));

    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(command.IsRunning());
}

QCoro::Task<> FailAfterAPause()
{
    test::ScriptedDialogService user;
    co_await user.ShowInfoDialogAsync("Notice", "Saving");
    // Thrown after the co_await, so the error comes out when the coroutine resumes and not out of
    // the call that started it.
    throw std::runtime_error("The disk is full.");
}

TEST(AsyncRelayCommandTest, AnErrorAfterAnAwaitReachesTheErrorSinkAndEndsTheRun)
{
    test::ErrorSinkRecorder errors;
    AsyncRelayCommand command([] { return FailAfterAPause(); });

    // The await itself does not throw: the command passes the error to the sink and ends its task
    // normally.
    test::Await(command.ExecuteAsync({}));

    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_EQ(errors.Errors()[0].Message, "The disk is full.");
    EXPECT_FALSE(command.IsRunning());
    EXPECT_TRUE(command.CanExecute({}));
}

// The pattern of every awaited chain with a dialog in the middle: ask, and act only on Yes.
// The coroutine takes its parameters by value and is started by the command.
class ReplaceViewModel : public QObject {
    Q_OBJECT

public:
    // The dialog service is kept by reference and must outlive the view model.
    explicit ReplaceViewModel(IShowMessageDialogService& dialogs)
        : dialogs_(dialogs),
          replaceCmd_(new AsyncRelayCommand(
              [this](const QVariant& name) { return ExecuteReplaceCmd(name.toString()); }, this))
    {
    }

    AsyncRelayCommand* ReplaceCmd() const { return replaceCmd_; }
    QStringList Replaced;

private:
    // The string made from the QVariant is a temporary that is gone once the command's lambda
    // returns, while the name is still needed after the answer.
    QCoro::Task<> ExecuteReplaceCmd(QString name)
    {
        MessageDialogResponse answer = co_await dialogs_.ShowYesNoDialogAsync(
            "Confirmation Required", "Replace the preset named " + name + " using the current settings?");
        if (answer != MessageDialogResponse::Yes)
            co_return;
        Replaced.append(name);
    }

    IShowMessageDialogService& dialogs_;
    AsyncRelayCommand* replaceCmd_;
};

TEST(AsyncRelayCommandTest, AskThenReplaceActsOnlyOnYes)
{
    test::ScriptedDialogService user;
    ReplaceViewModel viewModel(user);
    // The answers are used in the order they are given: No for Majors, then Yes for Minors.
    user.AnswerYesNo(MessageDialogResponse::No);
    user.AnswerYesNo(MessageDialogResponse::Yes);

    test::Await(viewModel.ReplaceCmd()->ExecuteAsync("Majors"));
    EXPECT_TRUE(viewModel.Replaced.isEmpty());
    test::Await(viewModel.ReplaceCmd()->ExecuteAsync("Minors"));

    EXPECT_EQ(viewModel.Replaced, QStringList{"Minors"});
    ASSERT_EQ(user.CountOf(test::DialogKind::YesNo), 2);
    EXPECT_EQ(user.Calls()[1].Message, "Replace the preset named Minors using the current settings?");
}

TEST(AsyncRelayCommandTest, TheUserAnswersLaterNotInsideTheCall)
{
    test::ScriptedDialogService user;
    ReplaceViewModel viewModel(user);
    user.AnswerYesNo(MessageDialogResponse::Yes);

    viewModel.ReplaceCmd()->Execute("Majors");
    EXPECT_TRUE(viewModel.ReplaceCmd()->IsRunning());
    EXPECT_TRUE(viewModel.Replaced.isEmpty());

    // Set up after the run has started, so the change it waits for is the end of the run. No
    // events are processed in between, so that change cannot be missed.
    QSignalSpy ended(viewModel.ReplaceCmd(), &AsyncRelayCommand::IsRunningChanged);
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(viewModel.Replaced, QStringList{"Majors"});
}

TEST(AsyncRelayCommandTest, ACommandDestroyedWhileItsWorkWaitsIsNotTouchedAfterwards)
{
    Gate gate;
    int runs = 0;
    auto command = std::make_unique<AsyncRelayCommand>([&] { return WaitFor(&gate, &runs); });

    command->Execute({});
    // The command's lambda goes with it, but the waiting coroutine has its own copies of the
    // pointers, and what they point to lives until the test ends.
    command.reset();
    gate.Open();

    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace orbalt

#include "AsyncRelayCommandTest.moc"
