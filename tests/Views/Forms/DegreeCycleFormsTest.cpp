#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "base/Culture.h"
#include "base/LocalDateTime.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/MetricText.h"
#include "events/factories/RetrogradeCycleEventFactory.h"

namespace orbalt::test {
namespace {

// An instant the almanacs publish, in UTC; a minute of -1 checks the day alone.
struct PublishedInstant {
    int Year;
    int Month;
    int Day;
    int Hour = 0;
    int Minute = -1;
};

// A run of one kind set up through its form: the range typed into the date boxes, bodies
// ticked in its list, angles typed into its angle list, the orb typed where it has one.
struct DegreeRun {
    const char* Stem;
    QDate Start;
    QDate End;
    std::vector<int> Bodies;
    std::vector<double> Angles = {};
    const char* Orb = "";
    // The events the run must list, in order, when the almanac gives them.
    std::vector<PublishedInstant> Expected = {};
    // Mercury's retrograde cycles the run must list, in order, by their published stations:
    // retrograde, then direct.
    std::vector<std::pair<PublishedInstant, PublishedInstant>> MercuryStations = {};
};

// The Sun enters Aries on 2024-03-20 at 03:06 UTC (the March equinox).
const PublishedInstant AriesIngress2024{2024, 3, 20, 3, 6};

// Mercury's stations of 2024 (retrograde on April 1, August 5 and November 26; direct on
// April 25, August 28 and December 15, UTC dates), found as station hotspots at the degrees
// where they happen (27°13' and 15°58' Aries, 4°06' Virgo and 21°25' Leo, 22°40' and 6°24'
// Sagittarius) within an orb of 1°.
const std::vector<double> MercuryStationDegrees{27.0, 16.0, 154.0, 141.0, 263.0, 246.0};
const std::vector<PublishedInstant> MercuryStations2024{{2024, 4, 1},  {2024, 4, 25},  {2024, 8, 5},
                                                 {2024, 8, 28}, {2024, 11, 26}, {2024, 12, 15}};

// The same six stations to the minute, as the almanacs publish them in UTC.
const std::vector<std::pair<PublishedInstant, PublishedInstant>> MercuryCycles2024{
    {{2024, 4, 1, 22, 14}, {2024, 4, 25, 12, 54}},
    {{2024, 8, 5, 4, 56}, {2024, 8, 28, 21, 14}},
    {{2024, 11, 26, 2, 42}, {2024, 12, 15, 20, 56}},
};

const DegreeRun DegreeRuns[] = {
    {.Stem = "SignIngresses", .Start = QDate(2024, 3, 1), .End = QDate(2024, 4, 1), .Bodies = {0},
     .Expected = {AriesIngress2024}},
    // The equinox again, as the Sun's transit of the hotspot at 0°.
    {.Stem = "HotspotTransits", .Start = QDate(2024, 3, 1), .End = QDate(2024, 4, 1), .Bodies = {0}, .Angles = {0.0},
     .Expected = {AriesIngress2024}},
    // From January 3: Mercury's direct station of January 1 closes the cycle of 2023.
    {.Stem = "StationHotspots", .Start = QDate(2024, 1, 3), .End = QDate(2024, 12, 31), .Bodies = {2},
     .Angles = MercuryStationDegrees, .Orb = "1", .Expected = MercuryStations2024},
    {.Stem = "MundaneArcs", .Start = QDate(2024, 1, 1), .End = QDate(2024, 12, 31), .Bodies = {0, 4}, .Angles = {30.0}},
    // Into January 2025: a cycle is listed once its shadow is cleared, the last of 2024's on
    // January 3 (UTC).
    {.Stem = "RetrogradeCycles", .Start = QDate(2024, 1, 1), .End = QDate(2025, 1, 15), .Bodies = {2, 4},
     .MercuryStations = MercuryCycles2024},
    {.Stem = "InferiorPlanetaryCycles", .Start = QDate(2024, 1, 1), .End = QDate(2024, 12, 31), .Bodies = {2, 3}},
    // A cycle runs from one retrograde station to the next, longer than a year for an outer
    // planet: Saturn's from 2024-06-29 to 2025-07-13 (opposition 2024-09-08, direct station
    // 2024-11-15, conjunction 2025-03-12), listed at its opening station.
    {.Stem = "SuperiorPlanetaryCycles", .Start = QDate(2024, 6, 15), .End = QDate(2025, 7, 31), .Bodies = {6},
     .Expected = {{2024, 6, 29}}},
};

// The instant a cycle's date-time value holds: the local date-time in the study's zone, as the
// row keeps it (MetricText::DateTime).
double ShownJulianDay(const std::string& text, const std::string& timeZoneId)
{
    const std::optional<LocalDateTime> local = MetricText::DateTimeOf(text);
    if (!local)
        return std::nan("");
    return DateTimeUTC(*local, timeZoneId).JulianDayNbr();
}

double PublishedJulianDay(const PublishedInstant& published)
{
    return DateTimeUTC::UtcToJulianDayNbr(published.Year, published.Month, published.Day, published.Hour,
                                          published.Minute, 30.0);
}

std::string DegreeRunName(const testing::TestParamInfo<DegreeRun>& info) { return info.param.Stem; }
void PrintTo(const DegreeRun& run, std::ostream* out) { *out << run.Stem; }

class DegreeCycleFormsTest : public MainWindowFormFixture, public testing::TestWithParam<DegreeRun> {
protected:
    void SetUp() override { StartApp(); }
    void TearDown() override { StopApp(); }
};

TEST_P(DegreeCycleFormsTest, ARunFromTheMenusFormFillsTheGridWithTheStudysEvents)
{
    const DegreeRun& run = GetParam();
    const QString stem = QString::fromLatin1(run.Stem);
    StudyForm* form = Create(stem + QStringLiteral("MenuItem"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Description().Stem, stem);
    EXPECT_EQ(study_->TypeName(), stem + QStringLiteral("Study"));

    TypeDate(form->StartDateBoxPicker(), run.Start);
    TypeDate(form->EndDateBoxPicker(), run.End);
    ASSERT_EQ(study_->StartDateTime(), LocalDateTime::FromFields(run.Start.year(), run.Start.month(), run.Start.day()));
    ASSERT_EQ(study_->EndDateTime(), LocalDateTime::FromFields(run.End.year(), run.End.month(), run.End.day()));
    const std::vector<SelectableBodiesListBox*> lists = BodyLists(*form);
    ASSERT_EQ(lists.size(), 1u);
    Tick(lists[0], run.Bodies);
    if (!run.Angles.empty()) {
        auto* angles = form->findChild<NumericDataGrid*>();
        TypeAngles(angles, run.Angles);
        ASSERT_NE(angles->ItemsSource(), nullptr);
        EXPECT_EQ(angles->ItemsSource()->Values(), run.Angles);
    }
    if (*run.Orb != '\0')
        TypeNumber(form->InputAs<NumericTextBox>(SettingKind::TransitOrb), QString::fromLatin1(run.Orb));
    RunAndWait(*form);
    ASSERT_TRUE(study_->IsRunComplete());

    EventsTableModel* events = study_->Events();
    ASSERT_GT(events->rowCount(), 0);
    ExpectGridShowsEvents(*form, *events);

    if (!run.MercuryStations.empty()) {
        const RetrogradeCycleEventFactory columns(ReferencePlane::Ecliptic);
        auto column = [&columns](const char* header) {
            const auto& metrics = columns.Metrics();
            return static_cast<std::size_t>(
                std::find_if(metrics.begin(), metrics.end(), [header](const auto& m) { return m.Header == header; }) -
                metrics.begin());
        };
        const std::size_t body = column("Body");
        const std::size_t retrograde = column("Retrograde Station Date Time");
        const std::size_t direct = column("Direct Station Date Time");
        std::size_t cycle = 0;
        for (int row = 0; row < events->rowCount(); ++row) {
            const Event& event = *events->EventAt(row);
            if (event.EventMetrics().at(body) != "Mercury")
                continue;
            ASSERT_LT(cycle, run.MercuryStations.size()) << "more of Mercury's cycles than the almanac lists";
            const auto& [published, publishedDirect] = run.MercuryStations[cycle++];
            SCOPED_TRACE(testing::Message() << "the cycle of " << published.Year << "-" << published.Month << "-"
                                            << published.Day);
            // The almanacs give the minute; two minutes either side allow for its rounding.
            constexpr double TwoMinutes = 2.0 / 1440.0;
            EXPECT_NEAR(ShownJulianDay(event.EventMetrics().at(retrograde), study_->Location().TimeZoneId()),
                        PublishedJulianDay(published), TwoMinutes)
                << event.EventMetrics().at(retrograde);
            EXPECT_NEAR(ShownJulianDay(event.EventMetrics().at(direct), study_->Location().TimeZoneId()),
                        PublishedJulianDay(publishedDirect), TwoMinutes)
                << event.EventMetrics().at(direct);
        }
        EXPECT_EQ(cycle, run.MercuryStations.size()) << "the run missed some of Mercury's cycles";
    }

    if (run.Expected.empty())
        return;
    ASSERT_EQ(events->rowCount(), static_cast<int>(run.Expected.size()));
    for (int row = 0; row < events->rowCount(); ++row) {
        const PublishedInstant& published = run.Expected[static_cast<std::size_t>(row)];
        const DateTimeUTC& time = events->EventAt(row)->DateTimeUtc();
        SCOPED_TRACE(testing::Message() << published.Year << "-" << published.Month << "-" << published.Day);
        EXPECT_EQ(time.Year(), published.Year);
        EXPECT_EQ(time.Month(), published.Month);
        EXPECT_EQ(time.Day(), published.Day);
        if (published.Minute >= 0) {
            const double minutes = (time.JulianDayNbr() - DateTimeUTC::UtcToJulianDayNbr(published.Year, published.Month,
                                                                                        published.Day, published.Hour,
                                                                                        published.Minute, 30.0)) *
                                   24.0 * 60.0;
            EXPECT_LE(std::abs(minutes), 1.0) << "in the published minute";
        }
    }
}

TEST_P(DegreeCycleFormsTest, TheToolbarDropDownEntryOpensTheKindsFormToo)
{
    const QString stem = QString::fromLatin1(GetParam().Stem);
    StudyForm* form = Create(stem + QStringLiteral("FlyoutMenuItem"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), StudyFormDescriptions::ByStem(stem)->RootName());
    EXPECT_EQ(form->DataContext(), study_);
}

INSTANTIATE_TEST_SUITE_P(SevenKinds, DegreeCycleFormsTest, testing::ValuesIn(DegreeRuns), DegreeRunName);

}  // namespace
}  // namespace orbalt::test
