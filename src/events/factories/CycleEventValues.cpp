/*
 * Turns a cycle's ready-written values into a row led by the body's name, converting chosen
 * entries from UTC text to local date-times. SentenceTime wraps the result of StoredTime, so a
 * moment reads the same in the row and in the sentence.
 */
#include "events/factories/CycleEventValues.h"

#include <algorithm>

#include "base/Errors.h"
#include "events/MetricText.h"
#include "events/SentenceText.h"

namespace orbalt {

std::string CycleEventValues::StoredTime(std::string_view timeText, const std::string& timeZoneId)
{
    return MetricText::DateTime(DateTimeUTC::Parse(timeText).ToDateTime(timeZoneId));
}

std::string CycleEventValues::SentenceTime(std::string_view timeText, const std::string& timeZoneId)
{
    return SentenceText::Field(StoredTime(timeText, timeZoneId));
}

std::vector<std::string> CycleEventValues::Row(const Body& body, const std::vector<std::string>& values,
                                               std::size_t count, std::initializer_list<std::size_t> timeIndexes,
                                               const std::string& timeZoneId)
{
    // Checked up front so that the loop can index values freely up to count. Extra values are
    // allowed and are left out of the row.
    if (values.size() < count)
        throw IndexOutOfRangeError(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    std::vector<std::string> row;
    // Room for the interval that post-processing appends.
    row.reserve(count + 2);
    row.push_back(body.Name());
    for (std::size_t i = 0; i < count; ++i) {
        // timeIndexes counts positions in values, not in the row: index 3 here ends up in row[4],
        // because the body's name takes row[0].
        bool isTime = std::find(timeIndexes.begin(), timeIndexes.end(), i) != timeIndexes.end();
        row.push_back(isTime ? StoredTime(values[i], timeZoneId) : values[i]);
    }
    return row;
}

}  // namespace orbalt
