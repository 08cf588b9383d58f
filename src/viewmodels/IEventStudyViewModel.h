#pragma once

namespace orbalt {

class EventsTableModel;

// A study whose events a grid shows: the generator studies and the timeline. The workspace
// empties a study's events through it before deleting the study.
class IEventStudyViewModel {
public:
    virtual ~IEventStudyViewModel() = default;

    virtual EventsTableModel* Events() const = 0;
    virtual void ClearEvents() = 0;
};

}  // namespace orbalt
