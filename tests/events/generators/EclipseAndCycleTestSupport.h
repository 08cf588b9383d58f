#pragma once

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "ephemeris/Body.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/Event.h"
#include "events/factories/BaseEventFactory.h"
#include "filter_script/FilterBodyPositions.h"
#include "filter_script/IFilterScriptRunner.h"

// Helpers of the cycle and eclipse generator tests: bodies, an ephemeris, reading event
// columns back, and a filter that keeps events by the longitude of their first body.
namespace orbalt::test::cycles {

inline const Body Mercury{2, "Mercury", "Mer", BodyType::Planet, true};
inline const Body Venus{3, "Venus", "Ven", BodyType::Planet, true};
inline const Body Sun{0, "Sun", "Sun", BodyType::Planet, false};
inline const Body Moon{1, "Moon", "Moo", BodyType::Planet, false};
inline const Body Jupiter{5, "Jupiter", "Jup", BodyType::Planet, true};

inline std::shared_ptr<Ephemeris> Geocentric(ReferencePlane plane = ReferencePlane::Ecliptic)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, plane);
}

// Waits for a search, failing the test instead of hanging when it does not end.
inline std::vector<Event> Await(std::future<std::vector<Event>> future)
{
    if (future.wait_for(std::chrono::seconds(120)) != std::future_status::ready)
        throw std::runtime_error("The search did not end.");
    return future.get();
}

inline std::size_t ColumnIndex(const BaseEventFactory& factory, const std::string& header)
{
    const auto& metrics = factory.Metrics();
    for (std::size_t i = 0; i < metrics.size(); ++i)
        if (metrics[i].Header == header)
            return i;
    throw std::invalid_argument("No column " + header);
}

inline const std::string& Column(const Event& event, const BaseEventFactory& factory, const std::string& header)
{
    return event.EventMetrics().at(ColumnIndex(factory, header));
}

inline double Number(const std::string& text)
{
    return std::stod(text);
}

// The Julian day (UT) of a date-time column of an event of a study in UTC, in any of the
// three long date-time patterns.
inline double DisplayTimeJulianDay(const std::string& text)
{
    std::string cleaned = text;
    std::replace(cleaned.begin(), cleaned.end(), ',', ' ');
    std::replace(cleaned.begin(), cleaned.end(), ':', ' ');
    std::istringstream in(cleaned);
    std::string a, b, c;
    int hour = 0, minute = 0, second = 0;
    in >> a >> b >> c >> hour >> minute >> second;
    const auto& months = Culture::Current().AbbreviatedMonthNames;
    auto month = [&](const std::string& name) {
        return static_cast<int>(std::find(months.begin(), months.end(), name) - months.begin()) + 1;
    };
    int year, monthNbr, day;
    if (std::isalpha(static_cast<unsigned char>(a[0]))) {
        monthNbr = month(a), day = std::stoi(b), year = std::stoi(c);
    } else if (a.size() == 4) {
        year = std::stoi(a), monthNbr = month(b), day = std::stoi(c);
    } else {
        day = std::stoi(a), monthNbr = month(b), year = std::stoi(c);
    }
    return JulianDay(year, monthNbr, day, hour, minute, second);
}

constexpr double Minutes = 1.0 / 1440.0;

// Keeps the events whose first body (Body in the filter language) stands outside
// [from, to) degrees of longitude.
class LongitudeRejectingFilter : public IFilterScriptRunner {
public:
    LongitudeRejectingFilter(double from, double to) : from_(from), to_(to) {}

    bool Run(IFilterBodyPositions* globals) override
    {
        const auto* body = dynamic_cast<FilterBodyPositions&>(*globals).Find("Body");
        double longitude = body->value().Longitude;
        ++calls;
        return !(longitude >= from_ && longitude < to_);
    }

    int calls = 0;

private:
    double from_, to_;
};

}  // namespace orbalt::test::cycles
