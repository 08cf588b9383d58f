#include "controls/Logic/NumericText.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

#include "base/Culture.h"
#include "base/NumberFormat.h"

namespace orbalt {

std::optional<double> NumericText::Parse(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NumericText::Format(const std::optional<double>& number)
{
    if (!number)
        return {};
    return QString::fromStdString(NumberFormat::General(*number, Culture::Invariant()));
}

bool NumericText::AcceptsKey(KeyClass key, const QString& text, int caret, int selectionStart, int selectionEnd)
{
    if (key == KeyClass::Other)
        return false;
    const int start = std::min(selectionStart, selectionEnd);
    const int end = std::max(selectionStart, selectionEnd);
    const bool selection = end > start;
    const QString remaining = selection ? QString(text).remove(start, end - start) : text;
    const bool atBeginning = caret == 0 || (selection && start == 0);
    const bool hasMinus = remaining.contains(u'-');
    if (key == KeyClass::Minus && !(atBeginning && !hasMinus))
        return false;
    if (atBeginning && hasMinus)
        return false;
    if (key == KeyClass::DecimalPoint && remaining.contains(u'.'))
        return false;
    return true;
}

bool NumericText::IsPartialNumber(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*[+-]?(\\d*\\.?\\d*)([eE][+-]?\\d*)?\\s*$"));
    return pattern.match(text).hasMatch();
}

}  // namespace orbalt
