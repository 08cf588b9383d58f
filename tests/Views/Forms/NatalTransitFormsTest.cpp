#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "controls/SearchableDropdown.h"
#include "controls/TimeBoxPicker.h"
#include "natal_locations/INatalRecordsDataService.h"

namespace orbalt::test {
namespace {

// A year of one natal kind set up through its form: a natal record picked by typing its name,
// the range typed into the date boxes, bodies ticked in the form's lists (in the order the form
// shows them), angles typed into its angle list, the orb typed where it has one.
struct NatalRun {
    const char* Stem;
    std::vector<std::vector<int>> Bodies;
    std::vector<double> Angles = {};
    const char* Orb = "";
    // The run lists one ingress into each of the twelve houses, each once.
    bool EachHouseOnce = false;
};

// The ten planets, from the Sun to Pluto.
const std::vector<int> Planets{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Each run finds events in 2024 for the chart of "Bob" (New York, 1990-05-17 14:30). The
// activations pair the Moon (inner) with the Sun (outer) and set the lunations, the Moon's
// parallels and their midpoints against the ten natal planets. A pair is formed only when its
// inner body ranks before its outer one (the Moon before the Sun), so the Sun inner and the
// Moon outer would search no pair at all and find nothing.
const NatalRun NatalRuns[] = {
    {.Stem = "TransitingAspects", .Bodies = {{0}, {0, 1}}, .Angles = {0.0, 90.0, 180.0}, .Orb = "1"},
    {.Stem = "TransitingParallels", .Bodies = {{0}, {0}}},
    // Mercury stations six times in 2024 and Mars once.
    {.Stem = "StationActivations", .Bodies = {{2, 4}, Planets}, .Orb = "8"},
    // The Sun crosses each natal house cusp once a year.
    {.Stem = "HouseIngresses", .Bodies = {{0}}, .EachHouseOnce = true},
    {.Stem = "AspectActivations", .Bodies = {{1}, {0}, Planets}, .Angles = {0.0, 180.0}, .Orb = "3"},
    {.Stem = "ConjunctionActivations", .Bodies = {{1}, {0}, Planets}, .Angles = {0.0, 90.0, 180.0, 270.0}, .Orb = "3"},
    {.Stem = "ParallelActivations", .Bodies = {{1}, {0}, Planets}, .Orb = "1"},
    {.Stem = "TransitingMidpointParallels", .Bodies = {{1}, {0}, Planets}, .Orb = "3"},
};

std::string NatalRunName(const testing::TestParamInfo<NatalRun>& info) { return info.param.Stem; }
void PrintTo(const NatalRun& run, std::ostream* out) { *out << run.Stem; }

const NatalRecord Bob("Bob", LocalDateTime::FromFields(1990, 5, 17, 14, 30), "America/New_York", "New York", 40.7128,
                      -74.0060, 10.0);

class NatalTransitFormsTest : public MainWindowFormFixture, public testing::TestWithParam<NatalRun> {
protected:
    void SetUp() override
    {
        StartApp();
        auto records = app_->Services().GetRequiredService<INatalRecordsDataService>();
        records->NatalRecords().Append(NatalRecord("Alice", LocalDateTime::FromFields(1980, 2, 3, 4, 5),
                                                   "Europe/London", "London", 51.5, 0.0, 0.0));
        records->NatalRecords().Append(Bob);
    }
    void TearDown() override { StopApp(); }

    // Types the record's name into the natal-record box and takes the best match.
    static void PickRecord(SearchableDropdown* box, const QString& name)
    {
        ASSERT_NE(box, nullptr);
        box->OpenList();
        ASSERT_TRUE(box->IsEditing());
        QTest::keyClicks(box->TextBox(), name);
        box->PerformSearch();
        ASSERT_FALSE(box->FilteredRows().empty());
        QTest::keyClick(box->List(), Qt::Key_Down);
    }
};

TEST_P(NatalTransitFormsTest, AYearRunFromTheMenusFormFillsTheGridWithTheStudysEvents)
{
    const NatalRun& run = GetParam();
    const QString stem = QString::fromLatin1(run.Stem);
    StudyForm* form = Create(stem + QStringLiteral("MenuItem"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Description().Stem, stem);
    EXPECT_EQ(study_->TypeName(), stem + QStringLiteral("Study"));

    // The pick fills the natal date and time boxes with the record's birth.
    PickRecord(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord), QStringLiteral("Bob"));
    EXPECT_EQ(study_->NatalRecordText(), "Bob");
    EXPECT_EQ(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->Text(), "Bob");
    auto* natalDate = form->InputAs<DateBoxPicker>(SettingKind::NatalDate);
    ASSERT_NE(natalDate, nullptr);
    EXPECT_EQ(natalDate->DateTime(), QDate(1990, 5, 17));
    auto* natalTime = form->InputAs<TimeBoxPicker>(SettingKind::NatalTime);
    ASSERT_NE(natalTime, nullptr);
    EXPECT_EQ(natalTime->SelectedTime(), QTime(14, 30));
    EXPECT_EQ(study_->NatalTime(), std::chrono::hours(14) + std::chrono::minutes(30));

    TypeDate(form->StartDateBoxPicker(), QDate(2024, 1, 1));
    TypeDate(form->EndDateBoxPicker(), QDate(2024, 12, 31));
    ASSERT_EQ(study_->StartDateTime(), LocalDateTime::FromFields(2024, 1, 1));
    ASSERT_EQ(study_->EndDateTime(), LocalDateTime::FromFields(2024, 12, 31));
    const std::vector<SelectableBodiesListBox*> lists = BodyLists(*form);
    ASSERT_EQ(lists.size(), run.Bodies.size());
    for (std::size_t list = 0; list < lists.size(); ++list)
        Tick(lists[list], run.Bodies[list]);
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
    ASSERT_GT(events->rowCount(), 0) << "no event in a year";
    ExpectGridShowsEvents(*form, *events);

    // No event is listed twice.
    std::set<std::vector<QString>> rows;
    EventsDataGrid* grid = form->Grid();
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        std::vector<QString> cells;
        for (int column = 0; column < grid->ColumnCount(); ++column)
            cells.push_back(grid->model()->index(row, column).data().toString());
        EXPECT_TRUE(rows.insert(cells).second) << "row " << row << " repeats an earlier one";
    }

    if (!run.EachHouseOnce)
        return;
    int houseColumn = -1;
    for (int column = 0; column < grid->ColumnCount(); ++column)
        if (grid->IsColumnVisible(column) && grid->ColumnHeader(column).contains(QStringLiteral("House")))
            houseColumn = column;
    ASSERT_NE(houseColumn, -1) << "the grid shows the house entered";
    ASSERT_EQ(grid->model()->rowCount(), 12);
    std::multiset<int> houses;
    for (int row = 0; row < 12; ++row)
        houses.insert(grid->model()->index(row, houseColumn).data().toString().toInt());
    const std::multiset<int> eachOnce{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(houses, eachOnce);
}

INSTANTIATE_TEST_SUITE_P(EightKinds, NatalTransitFormsTest, testing::ValuesIn(NatalRuns), NatalRunName);

}  // namespace
}  // namespace orbalt::test
