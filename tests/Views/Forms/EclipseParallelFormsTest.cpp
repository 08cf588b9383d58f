#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Views/EventsDataGrid.h"
#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/NumericDataGrid.h"
#include "controls/NumericTextBox.h"
#include "controls/SelectableBodiesListBox.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/KindStudyViewModel.h"

namespace orbalt::test {
namespace {

// An eclipse as the almanacs publish it: the day and, where given, the minute of greatest
// eclipse in UTC, its type and its Saros series.
struct PublishedEclipse {
    int Year;
    int Month;
    int Day;
    int Hour;    // -1: the day alone is checked
    int Minute;
    const char* Type;
    const char* Saros;
};

// A short run of each kind, set up through its form as a user does: the range typed into the
// date boxes, bodies ticked by number in the form's lists (in the order the form shows its
// lists), angles typed into the named list's entry box, and the orb typed into its box.
struct KindRun {
    const char* Stem;
    QDate Start;
    QDate End;
    std::vector<std::vector<int>> Bodies;
    const char* AngleList;
    std::vector<double> Angles;
    const char* OrbBox;
    const char* Orb;
    // The eclipses the run must list, in order; empty for the parallels.
    std::vector<PublishedEclipse> Eclipses;
};

constexpr const char* NoList = "";

// 2024 Apr 8: total, greatest at 18:17 UTC, Saros 139, at 19°24' Aries; 2024 Oct 2: annular,
// Saros 144, at 10°04' Libra. 2025 Mar 14: total lunar, Saros 123, the Moon at 23°57' Virgo;
// 2025 Sep 7: total lunar, Saros 128, the Moon at 15°23' Pisces. The natal record is the
// default one, whose Sun stands at about 13° Cancer: the solar eclipses are 276° and 87° from
// it, the lunar ones 71° and 242°.
const PublishedEclipse April2024{2024, 4, 8, 18, 17, "Total", "139"};
const PublishedEclipse October2024{2024, 10, 2, -1, 0, "Annular", "144"};
const PublishedEclipse March2025{2025, 3, 14, -1, 0, "Total", "123"};
const PublishedEclipse September2025{2025, 9, 7, -1, 0, "Total", "128"};

const KindRun Runs[] = {
    {"SolarEclipses", QDate(2024, 3, 1), QDate(2024, 5, 1), {}, NoList, {}, NoList, "", {April2024}},
    {"LunarEclipses", QDate(2025, 1, 1), QDate(2025, 12, 31), {}, NoList, {}, NoList, "", {March2025, September2025}},
    {"SolarEclipseHotspots", QDate(2024, 1, 1), QDate(2024, 12, 31), {}, "HotspotsNumericDataGrid", {19.0},
     "TransitOrbNumericTextBox", "1", {April2024}},
    {"LunarEclipseHotspots", QDate(2025, 1, 1), QDate(2025, 12, 31), {}, "HotspotsNumericDataGrid", {345.0},
     "TransitOrbNumericTextBox", "1", {September2025}},
    {"SolarEclipseActivations", QDate(2024, 1, 1), QDate(2024, 12, 31), {{0}}, "TransitingAspectsNumericDataGrid",
     {90.0, 270.0}, "TransitOrbNumericTextBox", "7", {April2024, October2024}},
    {"LunarEclipseActivations", QDate(2025, 1, 1), QDate(2025, 12, 31), {{0}}, "AspectsNumericDataGrid", {72.0, 240.0},
     "TransitOrbNumericTextBox", "4", {March2025, September2025}},
    // A pair is searched with its faster body inner: the Moon against the Sun.
    {"MundaneParallels", QDate(2024, 1, 1), QDate(2024, 1, 31), {{1}, {0}}, NoList, {}, NoList, "", {}},
    // Balanced parallels are rarer: the fast bodies against the Sun and Mars for half a year.
    {"BalancedParallels", QDate(2024, 1, 1), QDate(2024, 6, 30), {{1, 2, 3}, {0, 4}}, NoList, {}, "OrbNumericTextBox",
     "5", {}},
    {"MidpointParallels", QDate(2024, 3, 1), QDate(2024, 5, 1), {{1, 2}, {0, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
     NoList, {}, "OrbNumericTextBox", "3", {}},
};

std::string RunName(const testing::TestParamInfo<KindRun>& info) { return info.param.Stem; }
void PrintTo(const KindRun& run, std::ostream* out) { *out << run.Stem; }

class EclipseParallelFormsTest : public MainWindowFormFixture, public testing::TestWithParam<KindRun> {
protected:
    void SetUp() override { StartApp(); }
    void TearDown() override { StopApp(); }

    void Prepare(StudyForm& form)
    {
        const KindRun& run = GetParam();
        TypeDate(form.StartDateBoxPicker(), run.Start);
        TypeDate(form.EndDateBoxPicker(), run.End);
        ASSERT_EQ(study_->StartDateTime(), LocalDateTime::FromFields(run.Start.year(), run.Start.month(), run.Start.day()));
        ASSERT_EQ(study_->EndDateTime(), LocalDateTime::FromFields(run.End.year(), run.End.month(), run.End.day()));
        const std::vector<SelectableBodiesListBox*> lists = BodyLists(form);
        ASSERT_GE(lists.size(), run.Bodies.size());
        for (std::size_t list = 0; list < run.Bodies.size(); ++list)
            Tick(lists[list], run.Bodies[list]);
        if (!run.Angles.empty()) {
            auto* angles = form.findChild<NumericDataGrid*>(QString::fromLatin1(run.AngleList));
            ASSERT_NE(angles, nullptr) << run.AngleList;
            TypeAngles(angles, run.Angles);
            ASSERT_NE(angles->ItemsSource(), nullptr);
            EXPECT_EQ(angles->ItemsSource()->Values(), run.Angles);
        }
        if (*run.OrbBox != '\0') {
            auto* orb = form.findChild<NumericTextBox*>(QString::fromLatin1(run.OrbBox));
            ASSERT_NE(orb, nullptr) << run.OrbBox;
            TypeNumber(orb, QString::fromLatin1(run.Orb));
            QTest::keyClick(orb, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(orb->Number().value_or(-1.0), QString::fromLatin1(run.Orb).toDouble());
        }
    }
};

TEST_P(EclipseParallelFormsTest, ARunFromTheMenusFormFillsTheGridWithTheStudysEvents)
{
    const KindRun& run = GetParam();
    const QString stem = QString::fromLatin1(run.Stem);
    StudyForm* form = Create(stem + QStringLiteral("MenuItem"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Description().Stem, stem);
    EXPECT_EQ(study_->TypeName(), stem + QStringLiteral("Study"));
    Prepare(*form);
    RunAndWait(*form);
    ASSERT_TRUE(study_->IsRunComplete());

    EventsTableModel* events = study_->Events();
    EventsDataGrid* grid = form->Grid();
    ASSERT_GT(events->rowCount(), 0);
    ExpectGridShowsEvents(*form, *events);

    if (run.Eclipses.empty())
        return;
    ASSERT_EQ(events->rowCount(), static_cast<int>(run.Eclipses.size()));
    for (int row = 0; row < events->rowCount(); ++row) {
        const PublishedEclipse& published = run.Eclipses[static_cast<std::size_t>(row)];
        const DateTimeUTC& time = events->EventAt(row)->DateTimeUtc();
        SCOPED_TRACE(testing::Message() << published.Year << "-" << published.Month << "-" << published.Day);
        EXPECT_EQ(time.Year(), published.Year);
        EXPECT_EQ(time.Month(), published.Month);
        EXPECT_EQ(time.Day(), published.Day);
        if (published.Hour >= 0) {
            const double minutes = (time.JulianDayNbr() - DateTimeUTC::UtcToJulianDayNbr(published.Year, published.Month,
                                                                                        published.Day, published.Hour,
                                                                                        published.Minute, 30.0)) *
                                   24.0 * 60.0;
            EXPECT_LE(std::abs(minutes), 1.0) << "greatest eclipse in that minute";
        }
        // What the grid shows under its headers.
        EXPECT_EQ(grid->model()->index(row, 1).data().toString(), published.Type);
        EXPECT_EQ(grid->ColumnHeader(2), "Saros Series");
        EXPECT_EQ(grid->model()->index(row, 2).data().toString(), published.Saros);
    }
}

TEST_P(EclipseParallelFormsTest, TheToolbarDropDownEntryOpensTheKindsFormToo)
{
    const QString stem = QString::fromLatin1(GetParam().Stem);
    StudyForm* form = Create(stem + QStringLiteral("FlyoutMenuItem"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), StudyFormDescriptions::ByStem(stem)->RootName());
    EXPECT_EQ(form->DataContext(), study_);
}

INSTANTIATE_TEST_SUITE_P(NineKinds, EclipseParallelFormsTest, testing::ValuesIn(Runs), RunName);

}  // namespace
}  // namespace orbalt::test
