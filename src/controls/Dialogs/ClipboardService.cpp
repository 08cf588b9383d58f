/*
 * Asks the factory at each call, so a clipboard that appears later is still used; an empty factory
 * counts as none.
 */
#include "controls/Dialogs/ClipboardService.h"

#include <QClipboard>

namespace orbalt {

ClipboardService::ClipboardService(ClipboardFactory clipboardFactory) : clipboardFactory_(std::move(clipboardFactory)) {}

QCoro::Task<> ClipboardService::SetTextAsync(QString text)
{
    QClipboard* clipboard = clipboardFactory_ ? clipboardFactory_() : nullptr;
    if (clipboard != nullptr)
        clipboard->setText(text, QClipboard::Clipboard);
    // Nothing is awaited; this statement makes the function a coroutine.
    co_return;
}

}  // namespace orbalt
