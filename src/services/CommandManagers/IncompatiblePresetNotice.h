#pragma once

namespace orbalt {

class IShowMessageDialogService;

// Tells the user that the preset chosen for Apply was stored by an older version in a form this
// one cannot apply. Shown without waiting for it, since Apply itself is not awaited; nothing
// without a dialog service.
void ShowIncompatiblePresetNotice(IShowMessageDialogService* dialogs);

}  // namespace orbalt
