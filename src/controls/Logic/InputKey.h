#pragma once

#include <optional>

#include <QChar>
#include <Qt>

namespace orbalt {

// Key classes shared by the editing controls. Qt reports the digits of the numeric keypad
// with the same key codes as the main keyboard (plus the keypad modifier), so one test
// serves both.
class InputKey {
public:
    // 0 to 9, on the main keyboard or the keypad.
    static bool IsNumericKey(int key);
    // Tab (and Shift+Tab), End, Home and the four arrows.
    static bool IsNavigationKey(int key);
    // The digit character of a digit key; nothing for any other key.
    static std::optional<QChar> KeyToDigit(int key);
};

}  // namespace orbalt
