#pragma once

#include <functional>

#include <QString>
#include <QUrl>

#include "services/Dialogs/IDocumentHandlerService.h"

namespace orbalt {

// Opens the documentation address with the system's handler for web addresses. The widget
// layer hands in the opener (QDesktopServices::openUrl); the address is only ever opened as a
// web page: an address that is not http or https is refused rather than handed to the shell.
class DocumentHandlerService final : public IDocumentHandlerService {
public:
    using Opener = std::function<bool(const QUrl& address)>;

    DocumentHandlerService(QString documentationAddress, Opener opener);

    const QString& DocumentationAddress() const { return documentationAddress_; }

    // Throws when the address is not a web address or the system cannot open it.
    void OpenDocumentation() override;

private:
    QString documentationAddress_;
    Opener opener_;
};

}  // namespace orbalt
