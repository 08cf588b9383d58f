#pragma once

#include <functional>

#include <QString>

#include "services/Dialogs/IClipboardService.h"

class QClipboard;

namespace orbalt {

// Puts plain text on the clipboard of the main window; with no clipboard yet (no main
// window) it does nothing.
class ClipboardService : public IClipboardService {
public:
    using ClipboardFactory = std::function<QClipboard*()>;

    explicit ClipboardService(ClipboardFactory clipboardFactory);

    QCoro::Task<> SetTextAsync(QString text) override;

private:
    ClipboardFactory clipboardFactory_;
};

}  // namespace orbalt
