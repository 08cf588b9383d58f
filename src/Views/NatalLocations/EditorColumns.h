#pragma once

#include <optional>

#include "base/NumberRule.h"
#include "controls/Logic/NumericText.h"
#include "services/ShownText.h"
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
    // decimal point, no group separators); a text that is no number, a number its rule refuses
    // (a latitude beyond 90 degrees), or a number the row refuses, is refused, and the reason
    // gives the rule. A value the row holds outside the rule marks its cell. maxWidth 0: no maximum.
    template <typename Row>
    static EditorColumn Number(const char* header, int minWidth, int maxWidth, double (Row::*read)() const,
                               void (Row::*write)(double), const NumberRule& rule)
    {
        EditorColumn column;
        column.Header = QString::fromLatin1(header);
        column.MinWidth = minWidth;
        column.MaxWidth = maxWidth;
        column.Display = [read](const QObject& row) { return NumericText::Format((static_cast<const Row&>(row).*read)()); };
        column.Write = [read, write, &rule](QObject& row, const QString& text) {
            const std::optional<double> number = NumericText::Parse(text);
            if (!number || !rule.Admits(*number))
                return false;
            Row& target = static_cast<Row&>(row);
            (target.*write)(*number);
            return (target.*read)() == *number;
        };
        // A text that is no number and a number outside the rule are refused in the rule's
        // words, as the stored value, an imported one and a typed one are.
        column.Refusal = [&rule, name = column.Header](const QString& text) {
            const QString problem = NumericText::ProblemOf(text, &rule);
            const std::optional<double> number = NumericText::Parse(text);
            if (!problem.isEmpty() || !number)
                return problem;
            const QString quoted = ShownText::Bounded(NumericText::Trimmed(text));
            if (!rule.Admits(*number))
                return QString::fromStdString(rule.Quoting(quoted.toStdString()));
            return QStringLiteral("The row does not take this %1, %2.").arg(name.toLower(), quoted);
        };
        column.StoredRefusal = [read, &rule](const QObject& row) {
            const double value = (static_cast<const Row&>(row).*read)();
            return rule.Admits(value) ? QString() : QString::fromStdString(rule.Quoting(value));
        };
        return column;
    }
};

}  // namespace orbalt
