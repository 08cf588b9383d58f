#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Culture.h"
#include "base/LocalDateTime.h"

namespace orbalt {

// How an event's sentence is kept and how it is shown. The numbers and moments of a sentence
// ("… → {10.034} days → inferior solar conjunction 22°Ari32'R on {2024-04-11T05:00:00} …")
// are kept as fields in the stored form of MetricText, each between braces; the rest of the
// sentence (names, sign positions, words) is the same in every culture. The sentence is put
// together in the reader's culture whenever it is shown, copied or exported, as the row's
// values are, so a workspace made in German reads "10.034 days" and "Apr 11, 2024" in English.
//
// Only a brace pair around a stored number or date-time is a field; any other text, braces
// included, stands as it is. Reading a sentence costs in proportion to its length, whatever
// braces it holds.
class SentenceText {
public:
    SentenceText() = delete;

    // The fields of a sentence: a number written with the pattern, a whole number, a local
    // date-time to the whole second, or a value already in a stored form of MetricText (a
    // text in neither form is no field and is given back as it is).
    static std::string Number(double value, std::string_view pattern);
    static std::string Integer(std::int64_t value);
    static std::string DateTime(const LocalDateTime& value);
    static std::string Field(std::string_view stored);

    // Whether a sentence holds a field at all.
    static bool HasFields(std::string_view sentence);
    // Whether a sentence can be filled whole: it holds a field and no brace outside one. One
    // of another writer's form (a field of a value this program does not read, braces around
    // a value of no stored form) or one without fields cannot.
    static bool IsReadable(std::string_view sentence);

    // The sentence as a reader of the culture reads it: each number with the culture's decimal
    // separator and minus sign, each date-time in the culture's long form and month names.
    static std::string Shown(std::string_view sentence, const Culture& culture = Culture::Current());
};

}  // namespace orbalt
