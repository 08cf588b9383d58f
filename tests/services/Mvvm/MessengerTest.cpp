/*
 * Routes messages by type between senders and handlers registered under a QObject recipient, and
 * checks when a handler stops being called. Two message types with different value types share one
 * messenger, so a message reaching the wrong handler would show. The handlers write to locals that
 * are compared right after Send with no event processing between, so delivery has to be finished
 * when Send returns.
 */
#include <memory>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "services/Mvvm/Messenger.h"
#include "services/Mvvm/ValueChangedMessage.h"

namespace orbalt {
namespace {

struct DateSelected : ValueChangedMessage<QString> {
    using ValueChangedMessage::ValueChangedMessage;
};
struct RangeSelected : ValueChangedMessage<QStringList> {
    using ValueChangedMessage::ValueChangedMessage;
};

TEST(MessengerTest, DeliversAMessageToTheRecipientsOfItsTypeOnly)
{
    Messenger messenger;
    QObject dateTab;
    QObject rangeTab;
    QStringList received;
    messenger.Register<DateSelected>(&dateTab, [&](const DateSelected& m) { received.append("date " + m.Value); });
    messenger.Register<RangeSelected>(&rangeTab, [&](const RangeSelected& m) { received.append("range " + m.Value.join('-')); });

    messenger.Send(DateSelected("2024-04-08"));
    messenger.Send(RangeSelected(QStringList{"2024-01-01", "2024-12-31"}));

    EXPECT_EQ(received, (QStringList{"date 2024-04-08", "range 2024-01-01-2024-12-31"}));
}

TEST(MessengerTest, ADestroyedRecipientIsDroppedWithoutUnregistering)
{
    Messenger messenger;
    int calls = 0;
    auto tab = std::make_unique<QObject>();
    messenger.Register<DateSelected>(tab.get(), [&](const DateSelected&) { ++calls; });

    // The recipient dies while its handler is still registered. The counter the handler refers to
    // lives on, so a wrong delivery would be counted.
    tab.reset();
    messenger.Send(DateSelected("2024-04-08"));

    EXPECT_EQ(calls, 0);
}

TEST(MessengerTest, AnUnregisteredRecipientTakesNoMoreMessages)
{
    Messenger messenger;
    QObject tab;
    int calls = 0;
    messenger.Register<DateSelected>(&tab, [&](const DateSelected&) { ++calls; });
    messenger.Register<RangeSelected>(&tab, [&](const RangeSelected&) { ++calls; });

    // Removes one pair of recipient and message type; the other registration of the same recipient
    // must survive until UnregisterAll.
    messenger.Unregister<DateSelected>(&tab);
    messenger.Send(DateSelected("a"));
    EXPECT_TRUE(messenger.IsRegistered<RangeSelected>(&tab));
    messenger.UnregisterAll(&tab);
    messenger.Send(RangeSelected(QStringList{"a", "b"}));

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(messenger.IsRegistered<RangeSelected>(&tab));
}

TEST(MessengerTest, ASecondRegistrationOfTheSamePairIsRefused)
{
    Messenger messenger;
    QObject tab;
    messenger.Register<DateSelected>(&tab, [](const DateSelected&) {});

    // The pair of recipient and type is what counts: a different handler does not make it a new
    // registration.
    EXPECT_THROW(messenger.Register<DateSelected>(&tab, [](const DateSelected&) {}), InvalidOperationError);
}

TEST(MessengerTest, AHandlerMayUnregisterItselfWhileItRuns)
{
    Messenger messenger;
    QObject tab;
    int calls = 0;
    messenger.Register<DateSelected>(&tab, [&](const DateSelected&) {
        ++calls;
        // Changes the registrations while Send is still calling this handler, so Send must cope
        // with that. The first message raises the count to 1, the second finds no handler.
        messenger.Unregister<DateSelected>(&tab);
    });

    messenger.Send(DateSelected("a"));
    messenger.Send(DateSelected("b"));

    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orbalt
