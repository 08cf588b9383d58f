#pragma once

#include "base/EnumExtensions.h"

namespace orbalt {

// The button that closed a message dialog; callers proceed on Yes.
enum class MessageDialogResponse { Ok = 0, Cancel = 1, Yes = 2, No = 3 };

template <>
struct EnumTraits<MessageDialogResponse> {
    static constexpr EnumEntry<MessageDialogResponse> Entries[] = {
        {MessageDialogResponse::Ok, "Ok"},
        {MessageDialogResponse::Cancel, "Cancel"},
        {MessageDialogResponse::Yes, "Yes"},
        {MessageDialogResponse::No, "No"},
    };
};


}  // namespace orbalt
