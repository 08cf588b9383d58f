#pragma once

#include "models/GeneratorStudy.h"

namespace orbalt {

// Keeps a model's events out of it for the length of a scope, so that its settings alone are
// written: a study of 200,000 events is copied or taken for a save without writing and
// reading every event.
class EventsHeldBack {
public:
    explicit EventsHeldBack(GeneratorStudy& model) : model_(model) { events_.swap(model_.Events()); }
    ~EventsHeldBack() { events_.swap(model_.Events()); }
    EventsHeldBack(const EventsHeldBack&) = delete;
    EventsHeldBack& operator=(const EventsHeldBack&) = delete;

private:
    GeneratorStudy& model_;
    EventList events_;
};

}  // namespace orbalt
