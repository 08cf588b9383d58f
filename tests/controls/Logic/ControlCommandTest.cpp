/*
 * Checks that a ControlCommand made from a view model's command runs it only while that command is
 * enabled and still exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/Logic/ControlCommand.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {
namespace {

TEST(ControlCommand, RunsAViewModelCommandWhileItCanExecuteAndLives)
{
    int runs = 0;
    bool enabled = false;
    auto command = std::make_unique<RelayCommand>([&runs](const QVariant& p) { runs += p.toInt(); },
                                                  [&enabled](const QVariant&) { return enabled; });
    const ControlCommand bound = ControlCommand::From(command.get());
    EXPECT_TRUE(bound.IsSet());
    // The disabled command refuses without running: runs is 2 after the next call, not 4.
    EXPECT_FALSE(bound.TryExecute(2));
    enabled = true;
    EXPECT_TRUE(bound.TryExecute(2));
    EXPECT_EQ(runs, 2);
    command.reset();
    // The bound command outlives its target and then refuses instead of calling a destroyed
    // object.
    EXPECT_FALSE(bound.TryExecute(2));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(ControlCommand::From(nullptr).IsSet());
    EXPECT_FALSE(ControlCommand{}.TryExecute());
}

}  // namespace
}  // namespace orbalt
