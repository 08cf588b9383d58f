#pragma once

// How to use
// ----------
// Carries a message from a sender to the objects that registered for its type, without the two
// knowing each other (a study's grid tells the date calculator which event is selected). The
// messenger holds its recipients weakly: a destroyed recipient is dropped without unregistering.
//
//     Messenger::Default().Register<EventSelectedMessage>(this, [this](const EventSelectedMessage& m) {
//         if (IsReceiverOn()) UiThread::Post(this, [this, value = m.Value] { Take(value); });
//     });
//     Messenger::Default().Send(EventSelectedMessage(selection));
//     Messenger::Default().Unregister<EventSelectedMessage>(this);   // or UnregisterAll(this)
//
// Send delivers at once, on the sender's thread, to every recipient registered for exactly that
// type, in registration order. A recipient registers once per message type (a second Register
// of the same pair is refused with an invalid-operation error).

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include <QObject>
#include <QPointer>

namespace orbalt {

class Messenger {
public:
    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // The application-wide messenger.
    static Messenger& Default();

    template <typename Message>
    void Register(QObject* recipient, std::function<void(const Message&)> handler)
    {
        RegisterErased(recipient, typeid(Message),
                       [handler = std::move(handler)](const void* message) {
                           handler(*static_cast<const Message*>(message));
                       });
    }

    template <typename Message>
    void Unregister(QObject* recipient)
    {
        UnregisterErased(recipient, typeid(Message));
    }

    void UnregisterAll(QObject* recipient);

    template <typename Message>
    bool IsRegistered(QObject* recipient) const
    {
        return IsRegisteredErased(recipient, typeid(Message));
    }

    template <typename Message>
    void Send(const Message& message)
    {
        SendErased(typeid(Message), &message);
    }

private:
    using ErasedHandler = std::function<void(const void*)>;

    struct Registration {
        QPointer<QObject> Recipient;
        const QObject* Identity;
        std::type_index Type;
        std::shared_ptr<ErasedHandler> Handler;
    };

    void RegisterErased(QObject* recipient, std::type_index type, ErasedHandler handler);
    void UnregisterErased(QObject* recipient, std::type_index type);
    bool IsRegisteredErased(QObject* recipient, std::type_index type) const;
    void SendErased(std::type_index type, const void* message);
    void PruneLocked();

    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
};

}  // namespace orbalt
