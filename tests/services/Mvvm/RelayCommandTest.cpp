/*
 * Runs commands through Execute and CanExecute and checks what reaches the work. A parameter
 * travels as a QVariant to both the predicate and the work, either of which may also be a function
 * without parameters. Errors of the work go to a sink, not to the caller.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "services/Mvvm/CommandParameter.h"
#include "services/Mvvm/RelayCommand.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

TEST(RelayCommandTest, ExecutesWithItsParameterOnlyWhenItCan)
{
    QList<int> executed;
    bool enabled = false;
    RelayCommand command([&](const QVariant& parameter) { executed.append(parameter.toInt()); },
                         [&](const QVariant& parameter) { return enabled && parameter.toInt() > 0; });

    // Execute asks the predicate itself: 5 is refused while disabled and -1 for its sign, so only
    // 7 is recorded. The predicate reads the flag by reference and sees it change.
    command.Execute(5);
    enabled = true;
    EXPECT_FALSE(command.CanExecute(-1));
    command.Execute(-1);
    EXPECT_TRUE(command.CanExecute(7));
    command.Execute(7);

    EXPECT_EQ(executed, QList<int>{7});
}

TEST(RelayCommandTest, FunctionsWithoutParameterAreAccepted)
{
    int runs = 0;
    RelayCommand always([&] { ++runs; });
    // Without a predicate a command can run at any time; with one that returns false Execute does
    // nothing, so only one run is counted.
    RelayCommand never([&] { ++runs; }, [] { return false; });

    always.Execute({});
    never.Execute({});

    EXPECT_TRUE(always.CanExecute({}));
    EXPECT_FALSE(never.CanExecute({}));
    EXPECT_EQ(runs, 1);
}

TEST(RelayCommandTest, NotifyCanExecuteChangedTellsTheBoundControls)
{
    RelayCommand command([] {});
    QSignalSpy changed(&command, &ICommand::CanExecuteChanged);

    command.NotifyCanExecuteChanged();

    EXPECT_EQ(changed.count(), 1);
}

TEST(RelayCommandTest, AnErrorOfTheWorkReachesTheErrorSink)
{
    // In place before the command runs, so that it takes the error; Execute itself returns
    // normally.
    test::ErrorSinkRecorder errors;
    RelayCommand command([] { throw std::runtime_error("The list could not be sorted."); });

    command.Execute({});

    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_EQ(errors.Errors()[0].Title, "Error Message");
    EXPECT_EQ(errors.Errors()[0].Message, "The list could not be sorted.");
}

TEST(RelayCommandTest, ObjectParametersTravelAsQObjects)
{
    QObject first;
    QObject second;
    QList<QObject*> seen;
    RelayCommand command([&](const QVariant& parameter) {
        // The optional tells a parameter that holds no object list from a list, so the work can
        // leave its result untouched.
        std::optional<QList<QObject*>> objects = CommandParameter::ObjectsAs<QObject>(parameter);
        if (objects)
            seen = *objects;
    });

    command.Execute(CommandParameter::FromObjects(QList<QObject*>{&first, &second}));

    EXPECT_EQ(seen, (QList<QObject*>{&first, &second}));
    EXPECT_EQ(CommandParameter::ObjectAs<QObject>(CommandParameter::FromObject(&first)), &first);
    EXPECT_FALSE(CommandParameter::ObjectsAs<QObject>(QVariant()).has_value());
    // For a single object a null pointer plays the part that the empty optional plays for a list.
    EXPECT_EQ(CommandParameter::ObjectAs<QObject>(QVariant()), nullptr);
}

}  // namespace
}  // namespace orbalt
