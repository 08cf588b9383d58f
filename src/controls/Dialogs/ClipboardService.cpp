#include "controls/Dialogs/ClipboardService.h"

#include <QClipboard>

namespace orbalt {

ClipboardService::ClipboardService(ClipboardFactory clipboardFactory) : clipboardFactory_(std::move(clipboardFactory)) {}

void ClipboardService::SetText(const QString& text) const
{
    QClipboard* clipboard = clipboardFactory_ ? clipboardFactory_() : nullptr;
    if (clipboard != nullptr)
        clipboard->setText(text, QClipboard::Clipboard);
}

}  // namespace orbalt
