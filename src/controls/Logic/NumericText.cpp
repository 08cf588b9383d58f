#include "controls/Logic/NumericText.h"

#include "base/Culture.h"
#include "base/NumberRule.h"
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

QString NumericText::ProblemOf(const QString& text, const NumberRule* rule)
{
    const TypedNumber::Reading reading = TypedNumber::Read(text.toStdString(), Culture::Current());
    const QString trimmed = Trimmed(text);
    const QString quoted = ShownText::Bounded(trimmed);
    // A number too large to hold is a number outside every rule: it is refused as one.
    if (reading.Why == TypedNumber::Problem::TooLarge && rule != nullptr)
        return QString::fromStdString(rule->Quoting(quoted.toStdString()));
    QString form;
    switch (reading.Why) {
    case TypedNumber::Problem::None:
    case TypedNumber::Problem::Empty:
        return {};
    case TypedNumber::Problem::ThousandsGroup:
        // Both readings the user may have meant, each in a form that is read one way only. A
        // text cut for showing would be cut in the suggestions too: they are left out.
        if (!ShownText::IsWhole(trimmed))
            form = QStringLiteral("Thousands separators are not read: type the number without them");
        else if (reading.AsDecimal.empty())
            form = QStringLiteral("Thousands separators are not read: type %1 without them")
                       .arg(QString::fromStdString(reading.Ungrouped));
        else
            form = QStringLiteral("A thousands separator is not read: type %1 without it, or %2 with a %3")
                       .arg(QString::fromStdString(reading.Ungrouped), QString::fromStdString(reading.AsDecimal),
                            DecimalMarkName());
        break;
    case TypedNumber::Problem::GroupSeparators:
        // Both marks are read as the decimal one: where the culture's is a comma, either counts.
        form = QStringLiteral("Group separators are not read: type the number with one %1, for example %2")
                   .arg(HasDecimalPoint() ? QStringLiteral("decimal point") : QStringLiteral("decimal mark (. or ,)"),
                        Format(1000.5));
        break;
    case TypedNumber::Problem::TooLarge:
        form = QStringLiteral("Type a number between %1 and %2").arg(Format(-1e308), Format(1e308));
        break;
    case TypedNumber::Problem::NotANumber:
        form = HasDecimalPoint()
                   ? QStringLiteral("Type digits with . or , as the decimal point, for example %1 or 1e2").arg(Format(12.5))
                   : QStringLiteral("Type digits with , or . as the decimal mark, for example %1 or 1e2").arg(Format(12.5));
        break;
    }
    // The value's rule first, then how to type a number, and what was typed last: a long paste
    // hides nothing but itself.
    const QString reason = QStringLiteral("%1, not \"%2\".").arg(form, quoted);
    if (rule == nullptr)
        return reason;
    const std::string_view sentence = rule->Sentence();
    return QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size())) + QLatin1Char(' ') + reason;
}

}  // namespace orbalt
