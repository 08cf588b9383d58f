#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "controls/Logic/NumericText.h"
#include "Views/NatalLocations/EditorColumn.h"

namespace orbalt {

// The text and number columns of the list editors' grids, over a row class's getter and setter.
class EditorColumns {
public:
    EditorColumns() = delete;

    // A text stretched twice as much as a number; every text is taken.
    template <typename Row>
    static EditorColumn Text(const char* header, int minWidth, const QString& (Row::*read)() const,
                             void (Row::*write)(const QString&))
    {
        EditorColumn column;
        column.Header = QString::fromLatin1(header);
        column.StretchWeight = 2.0;
        column.MinWidth = minWidth;
        column.Display = [read](const QObject& row) { return (static_cast<const Row&>(row).*read)(); };
        column.Write = [write](QObject& row, const QString& text) {
            (static_cast<Row&>(row).*write)(text);
            return true;
        };
        return column;
    }

    // Shown in the culture's form and read as every number box reads ('.' and ',' both the
    // decimal point, no group separators); a text that is no number, a number beyond the limit
    // either side of 0 (a latitude beyond 90 degrees), or a number the row refuses, is refused.
    // maxWidth 0: no maximum.
    template <typename Row>
    static EditorColumn Number(const char* header, int minWidth, int maxWidth, double (Row::*read)() const,
                               void (Row::*write)(double), double limit = std::numeric_limits<double>::infinity())
    {
        EditorColumn column;
        column.Header = QString::fromLatin1(header);
        column.MinWidth = minWidth;
        column.MaxWidth = maxWidth;
        column.Display = [read](const QObject& row) { return NumericText::Format((static_cast<const Row&>(row).*read)()); };
        column.Write = [read, write, limit](QObject& row, const QString& text) {
            const std::optional<double> number = NumericText::Parse(text);
            if (!number || std::abs(*number) > limit)
                return false;
            Row& target = static_cast<Row&>(row);
            (target.*write)(*number);
            return (target.*read)() == *number;
        };
        column.Refusal = [](const QString& text) { return NumericText::ProblemOf(text); };
        return column;
    }
};

}  // namespace orbalt
