/*
 * Passes doubles and strings between a number box and NumericText, testing the variant's exact
 * type before converting.
 */
#include "controls/Logic/DoubleValueConverter.h"

#include "controls/Logic/NumericText.h"

namespace orbalt {

QString DoubleValueConverter::Convert(const QVariant& value)
{
    // No numeric coercion: an int or float variant gives the empty text too.
    if (value.metaType().id() != QMetaType::Double)
        return {};
    return NumericText::Format(value.toDouble());
}

QVariant DoubleValueConverter::ConvertBack(const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QString)
        return {};
    const auto number = NumericText::Parse(value.toString());
    return number ? QVariant(*number) : QVariant();
}

}  // namespace orbalt
