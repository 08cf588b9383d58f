#pragma once

#include <functional>

#include <QString>
#include <QUrl>

#include "services/Dialogs/IDocumentHandlerService.h"

namespace orbalt {

// Opens the online documentation with the system's handler of web addresses. Only an
// http or https address with a host is opened: the address is a setting, and a setting
// that names a file or another scheme must not make the shell start a program.
class DocumentHandlerService : public IDocumentHandlerService {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    // The opener defaults to the desktop's; tests give their own.
    explicit DocumentHandlerService(QString documentationAddress, UrlOpener opener = {});

    // Refuses any other address with an argument error, and reports a handler that fails
    // to open it with a runtime error; the caller shows either.
    void OpenDocumentation() override;

    static bool IsWebAddress(const QUrl& url);

private:
    QString documentationAddress_;
    UrlOpener opener_;
};

}  // namespace orbalt
