#pragma once

// How to use
// ----------
// Puts plain text on the main window's clipboard. Completes without doing anything when there
// is no clipboard yet (no main window); a failure of the platform clipboard fails the task.
//
//     co_await clipboard->SetTextAsync(rowsAsTabDelimitedText);

#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

class IClipboardService {
public:
    virtual ~IClipboardService() = default;

    virtual QCoro::Task<> SetTextAsync(QString text) = 0;
};

}  // namespace orbalt
