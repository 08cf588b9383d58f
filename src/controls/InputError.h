#pragma once

#include <QString>

class QWidget;

namespace orbalt {

// The error state of an input: a box whose value is refused shows it in its frame (the
// dynamic property "inputError", which the style sheet draws in the error colour) and says
// why, with the expected form, in its tooltip, until the value is corrected. A refusal the
// user has just caused (Enter, leaving the box, a refused Add) also shows the tooltip at once,
// under the box, so the reason appears where the user is looking. Each change of the state or
// of the reason is told through InputErrorSignal.
class InputError {
public:
    InputError() = delete;

    static constexpr const char* PropertyName = "inputError";

    // Puts the box in the error state with the reason; an empty reason clears it.
    static void Set(QWidget* box, const QString& reason);
    // As Set, and shows the reason under the box now.
    static void Show(QWidget* box, const QString& reason);
    static void Clear(QWidget* box) { Set(box, QString()); }

    static bool Has(const QWidget* box);
    static QString Reason(const QWidget* box);
};

}  // namespace orbalt
