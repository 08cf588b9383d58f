#pragma once

#include <utility>

namespace orbalt {

// A messenger message that carries one value (the selected event, the selected time range).
// A message kind is a type of its own, so give each its name:
//
//     struct EventSelectedMessage : ValueChangedMessage<EventSelection> { using ValueChangedMessage::ValueChangedMessage; };
template <typename T>
struct ValueChangedMessage {
    explicit ValueChangedMessage(T value) : Value(std::move(value)) {}
    T Value;
};

}  // namespace orbalt
