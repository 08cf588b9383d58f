#include "controls/Logic/NumericText.h"

#include "base/Culture.h"
#include "base/TypedNumber.h"
#include "services/ShownText.h"

namespace orbalt {

std::optional<double> NumericText::Parse(const QString& text)
{
    return TypedNumber::Parse(text.toStdString(), Culture::Current());
}

QString NumericText::Format(const std::optional<double>& number)
{
    if (!number)
        return {};
    return QString::fromStdString(TypedNumber::Format(*number, Culture::Current()));
}

bool NumericText::IsPartialNumber(const QString& text)
{
    return TypedNumber::IsPartial(text.toStdString(), Culture::Current());
}

QString NumericText::ProblemOf(const QString& text)
{
    const QString example = Format(12.5);
    switch (TypedNumber::Read(text.toStdString(), Culture::Current()).Why) {
    case TypedNumber::Problem::None:
    case TypedNumber::Problem::Empty:
        return {};
    case TypedNumber::Problem::GroupSeparators:
        return QStringLiteral("\"%1\" has more than one decimal point. Group separators are not read: type the "
                              "number without them, for example %2.")
            .arg(ShownText::Bounded(text.trimmed()), Format(1000.5));
    case TypedNumber::Problem::TooLarge:
        return QStringLiteral("\"%1\" is too large a number.").arg(ShownText::Bounded(text.trimmed()));
    case TypedNumber::Problem::NotANumber:
        break;
    }
    return QStringLiteral("\"%1\" is not a number. Type digits with . or , as the decimal point, for example %2 "
                          "or 1e2.")
        .arg(ShownText::Bounded(text.trimmed()), example);
}

}  // namespace orbalt
