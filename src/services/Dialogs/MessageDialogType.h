#pragma once

#include "base/EnumExtensions.h"

namespace orbalt {

// Chooses a message dialog's icon, its buttons and its answer when it is closed without a
// button: Error and Ok show "Ok"; OkCancel "Ok", "Cancel" (closed: Cancel); YesNo "Yes", "No"
// (closed: No); YesNoCancel "Yes", "No", "Cancel" (closed: Cancel).
enum class MessageDialogType { Error = 0, Ok = 1, OkCancel = 2, YesNo = 3, YesNoCancel = 4 };

template <>
struct EnumTraits<MessageDialogType> {
    static constexpr EnumEntry<MessageDialogType> Entries[] = {
        {MessageDialogType::Error, "Error"},   {MessageDialogType::Ok, "Ok"},
        {MessageDialogType::OkCancel, "OkCancel"}, {MessageDialogType::YesNo, "YesNo"},
        {MessageDialogType::YesNoCancel, "YesNoCancel"},
    };
};

}  // namespace orbalt
