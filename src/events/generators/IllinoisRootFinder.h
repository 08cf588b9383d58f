#pragma once

#include <cmath>
#include <stdexcept>

namespace orbalt {

// The Illinois variant of regula falsi shared by the root finders of the generators: it
// keeps a bracket [a, b] around a zero of f and halves the value held at one end whenever
// the same end is replaced twice in a row.
class IllinoisRootFinder {
public:
    enum class Variant {
        // Midpoint when |fb - fa| <= 1e-15; secant from b; a secant point not strictly
        // inside the bracket is replaced by the midpoint.
        Inside,
        // Midpoint when |fb - fa| < 1e-12; secant from a, clamped into the bracket.
        Clamped,
    };

    static constexpr double BracketTolerance = 5e-10;  // days
    static constexpr double ValueTolerance = 1e-9;
    // A bracket of a day or less shrinks below the tolerance in well under a hundred
    // steps; the cap only keeps a pathological function from holding a worker forever.
    static constexpr int MaxIterations = 200;

    template <typename Function>
    static double Solve(Function&& f, double a, double b, double fa, double fb, Variant variant)
    {
        enum class End { None, A, B } lastReplaced = End::None;
        RequireFinite(a);
        RequireFinite(b);
        for (int iteration = 0; iteration < MaxIterations; ++iteration) {
            if (std::fabs(b - a) <= BracketTolerance)
                return (a + b) / 2.0;
            RequireFinite(fa);
            RequireFinite(fb);
            double x = TrialPoint(a, b, fa, fb, variant);
            double fx = f(x, a, b);
            RequireFinite(fx);
            if (std::fabs(fx) < ValueTolerance)
                return x;
            if (fx * fa < 0) {
                b = x;
                fb = fx;
                if (lastReplaced == End::B)
                    fa /= 2.0;
                lastReplaced = End::B;
            } else {
                a = x;
                fa = fx;
                if (lastReplaced == End::A)
                    fb /= 2.0;
                lastReplaced = End::A;
            }
        }
        return (a + b) / 2.0;
    }

private:
    static double TrialPoint(double a, double b, double fa, double fb, Variant variant)
    {
        double midpoint = (a + b) / 2.0;
        if (variant == Variant::Inside) {
            if (std::fabs(fb - fa) <= 1e-15)
                return midpoint;
            double x = b - fb * (b - a) / (fb - fa);
            double low = std::fmin(a, b), high = std::fmax(a, b);
            return (x > low && x < high) ? x : midpoint;
        }
        if (std::fabs(fb - fa) < 1e-12)
            return midpoint;
        double x = a - fa * (b - a) / (fb - fa);
        return std::fmax(a, std::fmin(b, x));
    }

    static void RequireFinite(double value)
    {
        if (!std::isfinite(value))
            throw std::runtime_error("The event time could not be refined: the searched quantity is not a finite number.");
    }
};

}  // namespace orbalt
