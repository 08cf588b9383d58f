#pragma once

#include <string>
#include <string_view>

#include "base/Culture.h"

namespace orbalt {

// The values a number may take, wherever it comes from: typed, pasted, or read from a
// workspace, a preset, the defaults or a shared list. A value has its rule written once, with
// the value, and every way in asks that rule, so that a box, a cell and a file never disagree
// on what is allowed. A rule takes finite numbers between two bounds, each bound included or
// not, and says itself in a sentence. A refusal is worded by the rule alone, the same for a
// box, a cell, a file and a stored value: the rule first, what was given last.
//
//     static constexpr NumberRule Latitude{-90.0, true, 90.0, true, "latitude",
//                                          "A latitude lies between -90 and 90 degrees."};
//     if (!Latitude.Admits(value)) box.SetRefusal(Latitude.Quoting(value));
class NumberRule {
public:
    constexpr NumberRule(double lowest, bool lowestIncluded, double highest, bool highestIncluded,
                         std::string_view noun, std::string_view sentence)
        : lowest_(lowest), highest_(highest), lowestIncluded_(lowestIncluded), highestIncluded_(highestIncluded),
          noun_(noun), sentence_(sentence)
    {
    }

    // Whether the value is finite and within the bounds.
    bool Admits(double value) const;

    double Lowest() const { return lowest_; }
    double Highest() const { return highest_; }
    // What the value is called in a reason ("latitude").
    std::string_view Noun() const { return noun_; }
    // The rule in words ("A latitude lies between -90 and 90 degrees.").
    std::string_view Sentence() const { return sentence_; }

    // Why a value is refused, the rule first and the value last, so that a long paste hides
    // nothing of the rule: "A latitude lies between -90 and 90 degrees, not 400.". `shown` is
    // the value as the reader is to see it: the text typed, pasted or read from a file, cut as
    // a message shows a long text. The sentence alone where nothing is quoted.
    std::string Quoting(std::string_view shown) const;
    // The same of a number held (a stored one), in the culture's form.
    std::string Quoting(double value, const Culture& culture = Culture::Current()) const;

private:
    double lowest_;
    double highest_;
    bool lowestIncluded_;
    bool highestIncluded_;
    std::string_view noun_;
    std::string_view sentence_;
};

}  // namespace orbalt
