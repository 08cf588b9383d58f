/*
 * Classifies Qt key codes by code alone, leaving modifiers to the caller, and maps digit keys to
 * characters.
 */
#include "controls/Logic/InputKey.h"

namespace orbalt {

bool InputKey::IsNumericKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

bool InputKey::IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

std::optional<QChar> InputKey::KeyToDigit(int key)
{
    if (!IsNumericKey(key))
        return std::nullopt;
    // The digit codes are consecutive, so the offset from Key_0 is the digit: Key_7 gives '7'.
    return QChar(u'0' + (key - Qt::Key_0));
}

}  // namespace orbalt
