#include "viewmodels/Tools/CalculatorReceiver.h"

#include "services/Mvvm/Messenger.h"
#include "services/Mvvm/UiThread.h"
#include "viewmodels/EventRangeSelectedMessage.h"
#include "viewmodels/EventSelection.h"

namespace orbalt {

CalculatorReceiver::CalculatorReceiver(QObject* owner, Handlers handlers)
    : owner_(owner), handlers_(std::move(handlers))
{
    Messenger::Default().Register<EventSelectedMessage>(
        owner_, [this](const EventSelectedMessage& message) { ReceiveEventDateTime(message.Value.DateTime); });
    if (handlers_.TakeRange)
        Messenger::Default().Register<EventRangeSelectedMessage>(owner_, [this](const EventRangeSelectedMessage& message) {
            ReceiveEventRange(message.Value.StartDateTime, message.Value.EndDateTime);
        });
}

CalculatorReceiver::~CalculatorReceiver()
{
    Dispose();
}

void CalculatorReceiver::ReceiveEventDateTime(const LocalDateTime& value)
{
    if (disposed_ || !handlers_.IsOn())
        return;
    UiThread::Post(owner_, [this, value] {
        if (!disposed_)
            handlers_.TakeDate(value, receivingDate_);
    });
}

void CalculatorReceiver::ReceiveEventRange(const LocalDateTime& first, const LocalDateTime& last)
{
    if (disposed_ || !handlers_.TakeRange || !handlers_.IsOn())
        return;
    UiThread::Post(owner_, [this, first, last] {
        if (!disposed_)
            handlers_.TakeRange(first, last);
    });
}

void CalculatorReceiver::Dispose()
{
    if (disposed_.exchange(true))
        return;
    Messenger::Default().UnregisterAll(owner_);
}

}  // namespace orbalt
