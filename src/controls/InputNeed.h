#pragma once

#include <QString>

class QWidget;

namespace orbalt {

// What a box still needs before its form can run: a list the study needs with nothing ticked
// or added yet, a place or a natal record not chosen, a filter not compiled. Unlike a refusal
// (InputError) nothing the user typed or a file holds is wrong, so a new form does not open
// looking like an error: the box is drawn as required (the dynamic property "inputNeeded",
// which the style sheet draws in the required colour, not the error colour) and the reason
// line says what is needed in the form's ordinary text colour. A refusal of the same box
// wins over its need. Each change is told through InputErrorSignal, as a refusal's is.
//
//     InputNeed::Set(list->Frame(), QStringLiteral("Tick at least one body."));
//     InputNeed::Clear(list->Frame());
class InputNeed {
public:
    InputNeed() = delete;

    static constexpr const char* PropertyName = "inputNeeded";

    // Marks the box as required with what it needs; an empty need clears the mark.
    static void Set(QWidget* box, const QString& need);
    static void Clear(QWidget* box) { Set(box, QString()); }

    static bool Has(const QWidget* box);
    static QString Need(const QWidget* box);
};

}  // namespace orbalt
