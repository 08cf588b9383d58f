#pragma once

#include <array>

namespace orbalt {

// The geometry of the four three-body configurations: whether three longitudes stand in
// the figure within an orb, and how far they are from the exact figure. Longitudes are
// given in the order of the triad (first, second, third); bodies are named by their
// index 0, 1 or 2 in that order.
class ConfigurationFigure {
public:
    enum class Kind { GrandTrine, TSquare, Yod, Stellium };

    using Longitudes = std::array<double, 3>;

    // How a triad that has entered its orb is measured until it leaves it: the order of
    // its bodies for the error (a grand trine's orientation, or a T-square's and a yod's
    // pair followed by the apex) and the apex, -1 for figures without one.
    struct Arrangement {
        std::array<int, 3> Order{0, 1, 2};
        int Apex = -1;
    };

    // The least error over the three choices of apex, with the apex that gave it.
    struct ApexError {
        double Error;
        int Apex;
    };

    // Y stands 120 degrees behind X and Z 120 degrees behind Y.
    static bool IsOrderedGrandTrineInOrb(double x, double y, double z, double orb);
    static double CalculateGrandTrineError(double x, double y, double z);

    static bool IsTSquareInOrb(const Longitudes& longitudes, double orb);
    static ApexError CalculateTSquareError(const Longitudes& longitudes);
    static bool IsYodInOrb(const Longitudes& longitudes, double orb);
    static ApexError CalculateYodError(const Longitudes& longitudes);
    static bool IsStelliumInOrb(const Longitudes& longitudes, double orb);
    static double CalculateStelliumError(const Longitudes& longitudes);

    // The error of a pair and its apex: the pair's distance from pairAngle plus the
    // apex's distances from apexAngle to each of the pair (T-square 180 and 90, yod 60
    // and 150).
    static double CalculateErrorForConfig(double first, double second, double apex, double pairAngle, double apexAngle);

    // The triad, taken as a set, stands in the figure (a grand trine in either orientation).
    static bool IsInOrb(Kind kind, const Longitudes& longitudes, double orb);
    // Chosen once, at the step on which the triad entered its orb.
    static Arrangement Arrange(Kind kind, const Longitudes& longitudes, double orb);
    // Whether the stay in orb goes on: a grand trine must keep its orientation, the other
    // figures are tested on the triad as a set.
    static bool IsArrangementInOrb(Kind kind, const Arrangement& arrangement, const Longitudes& longitudes, double orb);
    static double Error(Kind kind, const Arrangement& arrangement, const Longitudes& longitudes);
};

}  // namespace orbalt
