#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

// What the cycle factories share: the generators hand them a cycle's values already
// written as MetricText keeps them, with its moments in the text form of DateTimeUTC; the
// factories keep those moments as local date-times in the study's zone, in the row and as
// fields of the sentence (SentenceText).
class CycleEventValues {
public:

    // The local date-time of a moment in the text form of DateTimeUTC, as a row keeps it
    // (MetricText::DateTime).
    static std::string StoredTime(std::string_view timeText, const std::string& timeZoneId);
    // The same moment as a field of a sentence.
    static std::string SentenceTime(std::string_view timeText, const std::string& timeZoneId);

    // The row of a cycle: the body's name, then the first `count` values in order, the
    // moments at `timeIndexes` rewritten by StoredTime. Fewer than `count` values raise an
    // index-out-of-range error before anything is read.
    static std::vector<std::string> Row(const Body& body, const std::vector<std::string>& values, std::size_t count,
                                        std::initializer_list<std::size_t> timeIndexes, const std::string& timeZoneId);
};

}  // namespace orbalt
