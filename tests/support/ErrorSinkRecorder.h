#pragma once

// Records what reaches ApplicationErrorSink while it lives, instead of logging it, and puts the
// previous handler back when it goes. Reports are delivered through the event loop: Errors()
// lets the posted reports arrive first.
//
//     ErrorSinkRecorder errors;
//     ... the code under test ...
//     ASSERT_EQ(errors.Errors().size(), 1u);

#include <vector>

#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt::test {

class ErrorSinkRecorder {
public:
    ErrorSinkRecorder();
    ~ErrorSinkRecorder();
    ErrorSinkRecorder(const ErrorSinkRecorder&) = delete;
    ErrorSinkRecorder& operator=(const ErrorSinkRecorder&) = delete;

    const std::vector<ApplicationError>& Errors();

private:
    std::vector<ApplicationError> errors_;
    ApplicationErrorSink::Handler previous_;
};

// Runs the posted work and the timers that are due, on the calling (UI) thread.
void ProcessEvents();

}  // namespace orbalt::test
