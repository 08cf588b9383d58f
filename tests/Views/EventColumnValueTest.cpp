/*
 * Checks the text that EventColumnValue::Of gives for one event and a column's identifier. A table
 * of identifiers runs against an event with seven metrics; the date and time column is tested
 * apart, under several cultures, because its text follows the culture in scope.
 */
#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/LocalDateTime.h"
#include "events/Event.h"
#include "Views/EventColumnValue.h"

namespace orbalt {
namespace {

Event Fixture(int metricCount)
{
    std::vector<std::string> metrics;
    // Each metric's text carries its own index, so an expected "m6" proves that index 6 was read;
    // a count of 7 gives m0 to m6.
    for (int i = 0; i < metricCount; ++i)
        metrics.push_back("m" + std::to_string(i));
    return Event(DateTimeUTC(), LocalDateTime::FromFields(2024, 3, 5, 17, 30, 0), EventType{}, "Sign Ingress",
                 "Mars enters Aries", std::move(metrics));
}

struct ValueCase {
    const char* Name;
    const char* Identifier;
    const char* Expected;
};

void PrintTo(const ValueCase& value, std::ostream* out)
{
    *out << value.Name;
}

class EventColumnValueCases : public testing::TestWithParam<ValueCase> {};

TEST_P(EventColumnValueCases, OfASevenMetricEvent)
{
    const Event event = Fixture(7);
    EXPECT_EQ(EventColumnValue::Of(event, QString::fromLatin1(GetParam().Identifier)).toStdString(), GetParam().Expected);
}

// With seven metrics, index 6 is the last and 7 the first past the end, while 99999999999 does not
// fit in 32 bits. An index or identifier that leads to no value gives an empty text.
const ValueCase ValueCases[] = {
    {"TypeName", "EventTypeName", "Sign Ingress"},
    {"FirstMetric", "EventMetrics[0]", "m0"},
    {"LastMetric", "EventMetrics[6]", "m6"},
    {"MetricPastTheEnd", "EventMetrics[7]", ""},
    {"MetricWithoutDigits", "EventMetrics[]", ""},
    {"MetricBeyond32Bits", "EventMetrics[99999999999]", ""},
    {"NoIdentifier", "", ""},
    {"UnknownIdentifier", "EventDescription", ""},
};

INSTANTIATE_TEST_SUITE_P(Identifiers, EventColumnValueCases, testing::ValuesIn(ValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.Name); });

TEST(EventColumnValue, DateTimeInTheCulturesGeneralForm)
{
    const Event event = Fixture(0);
    {
        // Each culture has a block of its own, so its scope is destroyed before the next one is
        // made.
        CultureScope scope(Culture::Invariant());
        EXPECT_EQ(EventColumnValue::Of(event, QStringLiteral("DateTime")).toStdString(), "03/05/2024 17:30:00");
    }
    {
        // A two-digit year of the culture's short pattern is widened: a copy names its century.
        Culture english = Culture::Invariant();
        english.ShortDatePattern = "M/d/yy";
        CultureScope scope(english);
        EXPECT_EQ(EventColumnValue::Of(event, QStringLiteral("DateTime")).toStdString(), "3/5/2024 17:30:00");
    }
    {
        Culture german = Culture::Invariant();
        german.ShortDatePattern = "dd.MM.yyyy";
        CultureScope scope(german);
        EXPECT_EQ(EventColumnValue::Of(event, QStringLiteral("DateTime")).toStdString(), "05.03.2024 17:30:00");
    }
}

}  // namespace
}  // namespace orbalt
