#pragma once

namespace orbalt {

class IFilterBodyPositions;

// A compiled filter expression as the generators hold it.
class IFilterScriptRunner {
public:
    virtual ~IFilterScriptRunner() = default;

    // Evaluates the expression against the globals; true keeps the event. Absent globals
    // raise an argument-null error for "globals"; a result that is not a boolean raises
    // an invalid-operation error.
    virtual bool Run(IFilterBodyPositions* globals) = 0;
};

}  // namespace orbalt
