#pragma once

#include <string>
#include <string_view>

namespace orbalt {

// The values a number may take, wherever it comes from: typed, pasted, or read from a
// workspace, a preset, the defaults or a shared list. A value has its rule written once, with
// the value, and every way in asks that rule, so that a box, a cell and a file never disagree
// on what is allowed. A rule takes finite numbers between two bounds, each bound included or
// not, and says itself in a sentence.
//
//     static constexpr NumberRule Latitude{-90.0, true, 90.0, true, "latitude",
//                                          "A latitude lies between -90 and 90 degrees."};
//     if (!Latitude.Admits(value)) box.SetRefusal(Latitude.RefusalOf(value, true));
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

    // Why the value is refused: "The latitude 400 is refused. A latitude lies between -90 and
    // 90 degrees."; a stored value is called so ("The stored latitude 400 …"). `shown` is the
    // value as the reader is to see it: the text typed, or the stored number in the reader's
    // culture (the second form formats it so).
    std::string RefusalOf(std::string_view shown, bool stored) const;
    std::string RefusalOf(double value, bool stored) const;
    // Why a typed text is refused, the rule first and the text last, so that a long paste
    // hides nothing of the rule: "The orb must be … 360 degrees, not 999…". The sentence
    // alone where nothing is quoted.
    std::string Quoting(std::string_view typed) const;

private:
    double lowest_;
    double highest_;
    bool lowestIncluded_;
    bool highestIncluded_;
    std::string_view noun_;
    std::string_view sentence_;
};

}  // namespace orbalt
