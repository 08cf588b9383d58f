#pragma once

namespace orbalt {

// The kind of a message dialog: its icon, its buttons and its answer when it is closed
// without a button.
enum class MessageDialogType { Error = 0, Ok = 1, OkCancel = 2, YesNo = 3, YesNoCancel = 4 };

// The answer of a message dialog.
enum class MessageDialogResponse { Ok = 0, Cancel = 1, Yes = 2, No = 3 };

}  // namespace orbalt
