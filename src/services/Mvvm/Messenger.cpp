/*
 * Keeps one mutex-guarded list of registrations and finds a message's handlers by its exact type.
 * The header's templates erase the message to a const void pointer and pass its type_index along,
 * and matching on that index keeps the cast back in the handler valid. Registering, unregistering
 * and sending first prune entries whose recipient is gone.
 */
#include "services/Mvvm/Messenger.h"

#include <algorithm>

#include "base/Errors.h"

namespace orbalt {

Messenger& Messenger::Default()
{
    static Messenger messenger;
    return messenger;
}

void Messenger::RegisterErased(QObject* recipient, std::type_index type, ErasedHandler handler)
{
    if (recipient == nullptr)
        throw ArgumentNullError("Value cannot be null. (Parameter 'recipient')", "recipient");
    std::lock_guard lock(mutex_);
    // Pruned before the duplicate test, or a new object at a dead recipient's address could be
    // refused as already subscribed.
    PruneLocked();
    for (const Registration& registration : registrations_)
        if (registration.Identity == recipient && registration.Type == type)
            throw InvalidOperationError("The target recipient has already subscribed to the target message.");
    // The handler is shared so that a send's snapshot keeps it alive even when it is unregistered
    // meanwhile.
    registrations_.push_back(
        Registration{QPointer<QObject>(recipient), recipient, type, std::make_shared<ErasedHandler>(std::move(handler))});
}

void Messenger::UnregisterErased(QObject* recipient, std::type_index type)
{
    std::lock_guard lock(mutex_);
    PruneLocked();
    std::erase_if(registrations_, [&](const Registration& registration) {
        return registration.Identity == recipient && registration.Type == type;
    });
}

void Messenger::UnregisterAll(QObject* recipient)
{
    std::lock_guard lock(mutex_);
    PruneLocked();
    std::erase_if(registrations_, [&](const Registration& registration) { return registration.Identity == recipient; });
}

bool Messenger::IsRegisteredErased(QObject* recipient, std::type_index type) const
{
    std::lock_guard lock(mutex_);
    // Being const, this cannot prune, so it skips dead recipients itself.
    return std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& registration) {
        return registration.Identity == recipient && registration.Type == type && !registration.Recipient.isNull();
    });
}

void Messenger::SendErased(std::type_index type, const void* message)
{
    // Handlers run outside the lock: one may register, unregister or send in turn.
    std::vector<std::pair<QPointer<QObject>, std::shared_ptr<ErasedHandler>>> targets;
    {
        std::lock_guard lock(mutex_);
        PruneLocked();
        for (const Registration& registration : registrations_)
            if (registration.Type == type)
                targets.emplace_back(registration.Recipient, registration.Handler);
    }
    // The snapshot fixes who is served: a handler registered during this send waits for the next
    // one, and one unregistered during it is still called while its recipient lives. The null test
    // is repeated because an earlier handler may have destroyed a later recipient.
    for (const auto& [recipient, handler] : targets)
        if (!recipient.isNull())
            (*handler)(message);
}

// The caller must already hold mutex_.
void Messenger::PruneLocked()
{
    // A recipient destroyed without unregistering leaves a null pointer behind; an object
    // created later at the same address must not inherit its registrations.
    std::erase_if(registrations_, [](const Registration& registration) { return registration.Recipient.isNull(); });
}

}  // namespace orbalt
