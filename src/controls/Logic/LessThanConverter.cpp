/*
 * Tests a double against a threshold text after rewriting the culture's separators into plain
 * form.
 */
#include "controls/Logic/LessThanConverter.h"

#include "base/Culture.h"
#include "controls/Logic/NumericText.h"

namespace orbalt {

bool LessThanConverter::Convert(const QVariant& value, const QVariant& parameter)
{
    if (value.metaType().id() != QMetaType::Double || parameter.metaType().id() != QMetaType::QString)
        return false;
    const Culture& culture = Culture::Current();
    QString text = parameter.toString();
    // Groups must go first: with '.' grouping and ',' decimal, "1.247,5" becomes "1247,5", then
    // "1247.5". Reversed, the new decimal point would be removed too.
    text.remove(QString::fromStdString(culture.GroupSeparator));
    text.replace(QString::fromStdString(culture.DecimalSeparator), QStringLiteral("."));
    const auto threshold = NumericText::Parse(text);
    const double number = value.toDouble();
    return threshold && number < *threshold;
}

}  // namespace orbalt
