/*
 * Starts an information dialog about a preset that cannot be applied and hands its task to
 * ApplicationErrorSink, so that callers need not be coroutines; a null service returns before
 * anything is started.
 */
#include "services/CommandManagers/IncompatiblePresetNotice.h"

#include <QString>

#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

void ShowIncompatiblePresetNotice(IShowMessageDialogService* dialogs)
{
    if (dialogs == nullptr)
        return;
    ApplicationErrorSink::RunDetached(dialogs->ShowInfoDialogAsync(
        QStringLiteral("Incompatible Preset"),
        QStringLiteral("The selected preset was created using an older version of Orbalt that is not compatible "
                       "with this version. Please replace or delete the preset.")));
}

}  // namespace orbalt
