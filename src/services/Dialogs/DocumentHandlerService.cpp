/*
 * Checks the documentation address at each opening, not at construction, and passes it to the
 * opener only once it has passed.
 */
#include "services/Dialogs/DocumentHandlerService.h"

#include <stdexcept>

#include "base/Errors.h"

namespace orbalt {

DocumentHandlerService::DocumentHandlerService(QString documentationAddress, Opener opener)
    : documentationAddress_(std::move(documentationAddress)), opener_(std::move(opener))
{
    // Tests the member, since the parameter has been moved from.
    if (!opener_)
        throw ArgumentNullError("Value cannot be null. (Parameter 'opener')", "opener");
}

void DocumentHandlerService::OpenDocumentation()
{
    QUrl address(documentationAddress_, QUrl::StrictMode);
    QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        address.host().isEmpty())
        throw InvalidOperationError("The documentation address '" + documentationAddress_.toStdString() +
                                    "' is not a web address.");
    if (!opener_(address))
        throw std::runtime_error("No program could open the documentation address '" +
                                 documentationAddress_.toStdString() + "'.");
}

}  // namespace orbalt
