/*
 * Checks the configured address at each opening rather than at construction, so a bad setting
 * surfaces as an error only when the documentation is asked for.
 */
#include "controls/Dialogs/DocumentHandlerService.h"

#include <stdexcept>

#include <QDesktopServices>

#include "base/Errors.h"

namespace orbalt {

DocumentHandlerService::DocumentHandlerService(QString documentationAddress, UrlOpener opener)
    : documentationAddress_(std::move(documentationAddress)), opener_(std::move(opener))
{
    // Filled in here so that OpenDocumentation can call the opener without testing it.
    if (!opener_)
        opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool DocumentHandlerService::IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void DocumentHandlerService::OpenDocumentation()
{
    // Strict parsing makes a malformed address invalid, where the tolerant mode would try to
    // correct it and open something other than the setting says.
    const QUrl url(documentationAddress_, QUrl::StrictMode);
    if (!IsWebAddress(url))
        throw ArgumentError("The documentation address is not an http or https address: "
                                + documentationAddress_.toStdString(),
                            "documentationAddress");
    if (!opener_(url))
        throw std::runtime_error("No program could open the address " + url.toString().toStdString());
}

}  // namespace orbalt
