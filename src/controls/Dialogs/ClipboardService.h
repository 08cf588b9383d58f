#pragma once

#include <functional>

#include <QString>

class QClipboard;

namespace orbalt {

// Puts plain text on the clipboard of the main window; with no clipboard yet (no main
// window) it does nothing.
class ClipboardService {
public:
    using ClipboardFactory = std::function<QClipboard*()>;

    explicit ClipboardService(ClipboardFactory clipboardFactory);

    void SetText(const QString& text) const;

private:
    ClipboardFactory clipboardFactory_;
};

}  // namespace orbalt
