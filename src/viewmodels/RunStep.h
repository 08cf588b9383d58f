#pragma once

#include <QString>

namespace orbalt {

// How a reason beside Run words what the user does for the study to run, where the user is: a
// locked study takes no edit (its settings, its filter's compile), so the step there begins
// with Unlock, which deletes the study's events, and says so.
//
//     RunStep::Worded(QStringLiteral("Compile the filter."), IsLocked())
//     // locked: "Unlock the study, which deletes its events, then compile the filter."
class RunStep {
public:
    RunStep() = delete;

    // The step as given while the study is not locked; after a colon a step starts in lower
    // case, and the worded step keeps that case.
    static QString Worded(const QString& step, bool locked);
};

}  // namespace orbalt
