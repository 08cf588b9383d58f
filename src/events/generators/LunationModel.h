#pragma once

namespace orbalt {

// A pocket model of the Moon's angle ahead of the Sun: the mean elongation with the largest
// periodic terms of the two motions (the Moon's equation of centre, evection, variation and
// the like, and the Sun's equation of centre). It is good to a few tenths of a degree,
// about half an hour, which is all the phase search wants from it: a first guess for each
// phase that the library's positions and speeds then refine. The angle counts whole turns,
// so each phase of each lunation has a value of its own.
class LunationModel {
public:
    // The Moon-minus-Sun angle in degrees at the Julian day, turns counted from the
    // model's epoch.
    static double Elongation(double julDayNbr);
    // The Julian day at which the model's angle reaches `elongation` (turns counted).
    static double Predict(double elongation);

    // The mean rate of the angle, degrees a day.
    static constexpr double MeanRate = 12.190749114;
};

}  // namespace orbalt
