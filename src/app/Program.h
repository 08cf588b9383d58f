#pragma once

#include "app/AppWindows.h"

namespace orbalt {

// The entry point's work: the Qt application named "Orbalt", the user's number and date
// conventions, the App with its windows, and the event loop until the last window closes.
// The command-line arguments go to Qt unchanged; Orbalt has no options of its own.
class Program {
public:
    Program() = delete;

    // The exit code: 1 when the application could not start (the user was told why).
    static int Run(int argc, char** argv, AppWindows windows);
};

}  // namespace orbalt
