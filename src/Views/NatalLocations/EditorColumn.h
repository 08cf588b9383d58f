#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVariant>

namespace orbalt {

// One column of a list editor's grid: its header, its width rule and how a row object shows,
// edits and takes a value. Write answers false for a text the row cannot take (the grid then
// keeps the cell in edit and says so).
struct EditorColumn {
    QString Header;
    // Stretch columns share the width left by the fixed ones in proportion to their weight.
    double StretchWeight = 1.0;
    int FixedWidth = 0;  // a fixed width when above 0
    int MinWidth = 0;
    int MaxWidth = 0;  // no maximum when 0
    std::function<QString(const QObject& row)> Display;
    // The text an editor of the cell starts with (the displayed text when unset).
    std::function<QString(const QObject& row)> EditText;
    std::function<bool(QObject& row, const QString& text)> Write;
    // Why Write refused a text, when the column can say more than that it is no valid value
    // (how to type a number, say); empty otherwise.
    std::function<QString(const QString& text)> Refusal;
    // Why the value the row holds is refused by its rule (a latitude of 400 read from the
    // list): the cell is marked with it, and the row keeps the value as stored until it is
    // changed; empty for a value the rule takes.
    std::function<QString(const QObject& row)> StoredRefusal;
};

}  // namespace orbalt
