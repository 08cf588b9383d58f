#include "controls/Logic/NumericText.h"

#include "base/Culture.h"
#include "base/TypedNumber.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

// The culture's decimal mark by its name: a reason that shows "5,280" as the decimal to type
// calls the comma a comma.
QString DecimalMarkName()
{
    const std::string& mark = Culture::Current().DecimalSeparator;
    if (mark == ".")
        return QStringLiteral("decimal point");
    if (mark == ",")
        return QStringLiteral("decimal comma");
    return QStringLiteral("decimal separator");
}

bool HasDecimalPoint() { return Culture::Current().DecimalSeparator == "."; }

}  // namespace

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

QString NumericText::Trimmed(const QString& text)
{
    const std::string utf8 = text.toStdString();
    const std::string_view kept = TypedNumber::Trim(utf8);
    return QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size()));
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
        const QString quoted = ShownText::Bounded(Trimmed(text));
        // A text cut for showing would be cut in the suggestions too: they are left out.
        if (!ShownText::IsWhole(Trimmed(text)))
            return QStringLiteral("\"%1\" has thousands separators, which are not read. Type the number without "
                                  "them.")
                .arg(quoted);
        const QString ungrouped = QString::fromStdString(reading.Ungrouped);
        if (reading.AsDecimal.empty())
            return QStringLiteral("\"%1\" has thousands separators, which are not read. Type %2 without them.")
                .arg(quoted, ungrouped);
        return QStringLiteral("\"%1\" has a thousands separator, which is not read. Type %2 without it, or %3 "
                              "with a %4.")
            .arg(quoted, ungrouped, QString::fromStdString(reading.AsDecimal), DecimalMarkName());
    }
    case TypedNumber::Problem::GroupSeparators:
        // Both marks are read as the decimal one: where the culture's is a comma, either counts.
        return QStringLiteral("\"%1\" has more than one %2. Group separators are not read: type the number "
                              "without them, for example %3.")
            .arg(ShownText::Bounded(Trimmed(text)),
                 HasDecimalPoint() ? QStringLiteral("decimal point") : QStringLiteral("decimal mark (. or ,)"),
                 Format(1000.5));
    case TypedNumber::Problem::TooLarge:
        return QStringLiteral("\"%1\" is too large a number.").arg(ShownText::Bounded(Trimmed(text)));
    case TypedNumber::Problem::NotANumber:
        break;
    }
    if (HasDecimalPoint())
        return QStringLiteral("\"%1\" is not a number. Type digits with . or , as the decimal point, for example "
                              "%2 or 1e2.")
            .arg(ShownText::Bounded(Trimmed(text)), example);
    return QStringLiteral("\"%1\" is not a number. Type digits with , or . as the decimal mark, for example %2 "
                          "or 1e2.")
        .arg(ShownText::Bounded(Trimmed(text)), example);
}

}  // namespace orbalt
