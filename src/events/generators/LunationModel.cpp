#include "events/generators/LunationModel.h"

#include <cmath>
#include <numbers>

namespace orbalt {

namespace {

constexpr double Epoch = 2451545.0;  // 2000 January 1.5
constexpr double Radians = std::numbers::pi / 180.0;

// Mean arguments at the epoch (degrees) and their daily rates.
constexpr double Elongation0 = 297.8502, ElongationRate = LunationModel::MeanRate;
constexpr double SunAnomaly0 = 357.5291, SunAnomalyRate = 0.985600282;
constexpr double MoonAnomaly0 = 134.9634, MoonAnomalyRate = 13.064992950;
constexpr double Latitude0 = 93.2721, LatitudeRate = 13.229350240;

struct Term {
    double Amplitude;  // degrees
    int D, M, Mp, F;   // multiples of the mean elongation and anomalies and the Moon's argument of latitude
};

// The Moon's longitude terms less the Sun's equation of centre (the Moon's annual equation
// and the Sun's central term share sin M).
constexpr Term Terms[] = {
    {6.289, 0, 0, 1, 0},  {1.274, 2, 0, -1, 0}, {0.658, 2, 0, 0, 0},   {0.214, 0, 0, 2, 0},
    {-2.101, 0, 1, 0, 0}, {-0.020, 0, 2, 0, 0}, {-0.114, 0, 0, 0, 2},  {0.059, 2, 0, -2, 0},
    {0.057, 2, -1, -1, 0}, {0.053, 2, 0, 1, 0}, {0.046, 2, -1, 0, 0},  {-0.041, 0, 1, -1, 0},
    {-0.035, 1, 0, 0, 0}, {-0.031, 0, 1, 1, 0},
};

// The periodic part and its rate (degrees a day).
void Periodic(double julDayNbr, double& value, double& rate)
{
    const double d = julDayNbr - Epoch;
    const double D = (Elongation0 + ElongationRate * d) * Radians;
    const double M = (SunAnomaly0 + SunAnomalyRate * d) * Radians;
    const double Mp = (MoonAnomaly0 + MoonAnomalyRate * d) * Radians;
    const double F = (Latitude0 + LatitudeRate * d) * Radians;
    value = 0.0;
    rate = 0.0;
    for (const Term& term : Terms) {
        const double argument = term.D * D + term.M * M + term.Mp * Mp + term.F * F;
        const double argumentRate =
            (term.D * ElongationRate + term.M * SunAnomalyRate + term.Mp * MoonAnomalyRate + term.F * LatitudeRate) *
            Radians;
        value += term.Amplitude * std::sin(argument);
        rate += term.Amplitude * std::cos(argument) * argumentRate;
    }
}

}  // namespace

double LunationModel::Elongation(double julDayNbr)
{
    double periodic = 0.0, rate = 0.0;
    Periodic(julDayNbr, periodic, rate);
    return Elongation0 + ElongationRate * (julDayNbr - Epoch) + periodic;
}

double LunationModel::Predict(double elongation)
{
    double t = Epoch + (elongation - Elongation0) / ElongationRate;
    // Newton on the model itself: its rate never falls below about 9 degrees a day, and four
    // rounds take the first guess from hours to well under a second of the model's answer.
    for (int round = 0; round < 4; ++round) {
        double periodic = 0.0, rate = 0.0;
        Periodic(t, periodic, rate);
        const double value = Elongation0 + ElongationRate * (t - Epoch) + periodic;
        t -= (value - elongation) / (ElongationRate + rate);
    }
    return t;
}

}  // namespace orbalt
