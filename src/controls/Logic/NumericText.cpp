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
    const TypedNumber::Reading reading = TypedNumber::Read(text.toStdString(), Culture::Current());
    switch (reading.Why) {
    case TypedNumber::Problem::None:
    case TypedNumber::Problem::Empty:
        return {};
    case TypedNumber::Problem::ThousandsGroup: {
        // Both readings the user may have meant, each in a form that is read one way only.
        const QString quoted = ShownText::Bounded(text.trimmed());
        // A text cut for showing would be cut in the suggestions too: they are left out.
        if (!ShownText::IsWhole(text.trimmed()))
            return QStringLiteral("\"%1\" has thousands separators, which are not read. Type the number without "
                                  "them.")
                .arg(quoted);
        const QString ungrouped = QString::fromStdString(reading.Ungrouped);
        if (reading.AsDecimal.empty())
            return QStringLiteral("\"%1\" has thousands separators, which are not read. Type %2 without them.")
                .arg(quoted, ungrouped);
        return QStringLiteral("\"%1\" has a thousands separator, which is not read. Type %2 without it, or %3 "
                              "with a decimal point.")
            .arg(quoted, ungrouped, QString::fromStdString(reading.AsDecimal));
    }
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
