#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "Views/EventsDataGrid.h"
#include "Views/Forms/KindFormFixture.h"
#include "controls/TimeBoxPicker.h"
#include "models/MundaneArcsStudy.h"
#include "models/StudyKinds.h"

namespace orbalt::test {
namespace {

using Degrees = std::vector<double>;

// ---- The angle lists: what the entry box takes, the list holding 20 ----------------------

struct DegreeEntryCase {
    const char* Name;
    const char* Stem;
    const char* Typed;
    Degrees ListAfter;
};

// Hotspot degrees are degrees of the circle, [0, 360); an arc is any finite size above 0.
const DegreeEntryCase DegreeEntries[] = {
    {"HotspotZero", "HotspotTransits", "0", {20.0, 0.0}},
    {"HotspotNegative", "HotspotTransits", "-30", {20.0}},
    {"HotspotFullCircle", "HotspotTransits", "360", {20.0}},
    {"HotspotDuplicate", "HotspotTransits", "20", {20.0}},
    {"HotspotHalfDegree", "HotspotTransits", "0.5", {20.0, 0.5}},
    {"HotspotTwoTurns", "HotspotTransits", "720", {20.0}},
    {"StationHotspotFullCircle", "StationHotspots", "360", {20.0}},
    {"StationHotspotHalfDegree", "StationHotspots", "0,5", {20.0, 0.5}},
    {"ArcZero", "MundaneArcs", "0", {20.0}},
    {"ArcNegative", "MundaneArcs", "-30", {20.0}},
    {"ArcFullCircle", "MundaneArcs", "360", {20.0, 360.0}},
    {"ArcDuplicate", "MundaneArcs", "20", {20.0}},
    {"ArcHalfDegree", "MundaneArcs", "0.5", {20.0, 0.5}},
    {"ArcTwoTurns", "MundaneArcs", "720", {20.0, 720.0}},
};

DegreeListModel* AngleListOf(KindStudyViewModel& study)
{
    return study.Arcs() != nullptr ? study.Arcs() : study.HotspotDegrees();
}

class DegreeEntryTest : public KindFormFixture, public testing::TestWithParam<DegreeEntryCase> {};

TEST_P(DegreeEntryTest, TheEntryBoxAddsOnlyAValueTheListTakes)
{
    const DegreeEntryCase& entry = GetParam();
    KindStudyViewModel* study = NewStudy(entry.Stem);
    ASSERT_NE(Show(study), nullptr);
    auto* list = form->findChild<NumericDataGrid*>();
    ASSERT_NE(list, nullptr);
    AngleListOf(*study)->Replace({});
    TypeAngle(list, QStringLiteral("20"));

    TypeAngle(list, QString::fromLatin1(entry.Typed));
    EXPECT_EQ(AngleListOf(*study)->Values(), entry.ListAfter);
    EXPECT_EQ(list->Grid()->model()->rowCount(), static_cast<int>(entry.ListAfter.size()));
    // A refused value stays in the box for correction.
    EXPECT_EQ(list->EntryBox()->text().isEmpty(), entry.ListAfter.size() == 2);
}

std::string DegreeEntryName(const testing::TestParamInfo<DegreeEntryCase>& info) { return info.param.Name; }
INSTANTIATE_TEST_SUITE_P(DegreeKinds, DegreeEntryTest, testing::ValuesIn(DegreeEntries), DegreeEntryName);

// ---- The angle lists from a document, a cell edit and a preset ----------------------------

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

struct DegreeStoredCase {
    const char* Name;
    const char* Stem;
    Degrees Stored;
    // Whether the study may run on them: a hotspot beyond the circle is no degree of it (it was
    // searched folded into the circle, a value nobody gave), an arc of 0, below 0 or that is
    // no number would never advance the search; a value stored twice is searched once.
    bool Runnable;
    // Whether the same values make a preset the list takes: each within the rule, and once.
    bool TakenAsPreset;
};

const DegreeStoredCase DegreeStored[] = {
    {"HotspotsBeyondTheCircle", "HotspotTransits", {10.0, 370.0, -30.0, 720.0}, false, false},
    {"StationHotspotsPastOneTurn", "StationHotspots", {45.0, 405.0}, false, false},
    {"StationHotspotsTwice", "StationHotspots", {45.0, 90.0, 45.0}, true, false},
    {"HotspotsWithinTheCircle", "HotspotTransits", {0.0, 359.5}, true, true},
    {"ArcsZeroAndBelow", "MundaneArcs", {30.0, 0.0, -30.0, 720.0}, false, false},
    {"ArcNotANumber", "MundaneArcs", {30.0, NotANumber}, false, false},
    {"ArcsBeyondTheCircle", "MundaneArcs", {30.0, 720.0}, true, true},
};

std::vector<double>& StoredDegreesOf(EventGeneratorStudy& model)
{
    std::vector<double>* values = nullptr;
    StudyKinds::Visit(model, [&]<class Kind>(Kind& kind) {
        if constexpr (requires { kind.HotspotDegrees; })
            values = &kind.HotspotDegrees;
        if constexpr (requires { kind.Arcs; })
            values = &kind.Arcs;
    });
    return *values;
}

// Equal lists, a value that is no number matching one that is no number.
bool SameDegrees(const Degrees& left, const Degrees& right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); });
}

class DegreeStoredTest : public KindFormFixture, public testing::TestWithParam<DegreeStoredCase> {
protected:
    std::shared_ptr<EventGeneratorStudy> Stored() const
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(std::string(GetParam().Stem) + "Study", "Stored", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        StoredDegreesOf(*model) = GetParam().Stored;
        return model;
    }
};

// Opening a study leaves its lists as stored and marks nothing changed; Run is offered only
// when every stored value can drive a search.
TEST_P(DegreeStoredTest, StoredValuesOpenAsStoredAndRunOnlyWhenEachCanBeSearched)
{
    std::shared_ptr<EventGeneratorStudy> model = Stored();
    KindStudyViewModel* study = Open(model);
    ASSERT_NE(Show(study), nullptr);
    EXPECT_TRUE(SameDegrees(AngleListOf(*study)->Values(), GetParam().Stored));
    EXPECT_TRUE(SameDegrees(StoredDegreesOf(*model), GetParam().Stored));
    EXPECT_FALSE(study->IsDirty());

    TickBodies(form->findChild<SelectableBodiesListBox*>(), {2});
    EXPECT_EQ(study->IsParametersDefined(), GetParam().Runnable);
    EXPECT_EQ(form->RunButton()->isEnabled(), GetParam().Runnable);
}

// A preset is taken whole or not at all: the same values as a preset are refused when one of
// them is refused or repeats another, taken when each is valid.
TEST_P(DegreeStoredTest, APresetIsTakenOnlyWhenTheListTakesEveryValue)
{
    KindStudyViewModel* study = NewStudy(GetParam().Stem);
    AngleListOf(*study)->Replace({20.0});
    if (GetParam().TakenAsPreset) {
        AngleListOf(*study)->Replace(GetParam().Stored);
        EXPECT_EQ(AngleListOf(*study)->Values(), GetParam().Stored);
    } else {
        EXPECT_ANY_THROW(AngleListOf(*study)->Replace(GetParam().Stored));
        EXPECT_EQ(AngleListOf(*study)->Values(), Degrees{20.0});
    }
}

std::string DegreeStoredName(const testing::TestParamInfo<DegreeStoredCase>& info) { return info.param.Name; }
INSTANTIATE_TEST_SUITE_P(DegreeKinds, DegreeStoredTest, testing::ValuesIn(DegreeStored), DegreeStoredName);

struct DegreeCellCase {
    const char* Name;
    const char* Stem;
    const char* Typed;
    Degrees ListAfter;
};

// The list holds 20 and 45; the cell of 20 is edited.
const DegreeCellCase DegreeCells[] = {
    // A degree outside the circle is refused as the entry refuses it, not folded into it.
    {"HotspotBeyondTheCircle", "HotspotTransits", "370", {20.0, 45.0}},
    {"HotspotBelowZero", "HotspotTransits", "-30", {20.0, 45.0}},
    {"HotspotWithinTheCircle", "HotspotTransits", "330", {330.0, 45.0}},
    {"HotspotOntoAnother", "HotspotTransits", "45", {20.0, 45.0}},
    {"ArcZero", "MundaneArcs", "0", {20.0, 45.0}},
    {"ArcNegative", "MundaneArcs", "-5", {20.0, 45.0}},
    {"ArcBeyondTheCircle", "MundaneArcs", "370", {370.0, 45.0}},
};

class DegreeCellTest : public KindFormFixture, public testing::TestWithParam<DegreeCellCase> {};

TEST_P(DegreeCellTest, ACellEditGoesThroughTheListsRule)
{
    KindStudyViewModel* study = NewStudy(GetParam().Stem);
    ASSERT_NE(Show(study), nullptr);
    AngleListOf(*study)->Replace({20.0, 45.0});
    QAbstractItemModel* cells = form->findChild<NumericDataGrid*>()->Grid()->model();
    cells->setData(cells->index(0, 0), QString::fromLatin1(GetParam().Typed), Qt::EditRole);
    EXPECT_EQ(AngleListOf(*study)->Values(), GetParam().ListAfter);
}

std::string DegreeCellName(const testing::TestParamInfo<DegreeCellCase>& info) { return info.param.Name; }
INSTANTIATE_TEST_SUITE_P(DegreeKinds, DegreeCellTest, testing::ValuesIn(DegreeCells), DegreeCellName);

// ---- When Run is offered -----------------------------------------------------------------

enum class DegreeChange { Nothing, NoBody, StartIsEnd, NoAngle, Orb };

struct DegreeRunRuleCase {
    const char* Name;
    const char* Stem;
    DegreeChange Change;
    const char* Orb;
    bool RunEnabled;
};

// An orb of 0 asks the station hotspots for stations exactly on a degree; a negative one,
// text that is no number, or one above the largest (360) keeps Run disabled.
const DegreeRunRuleCase DegreeRunRules[] = {
    {"SignIngressesReady", "SignIngresses", DegreeChange::Nothing, "", true},
    {"SignIngressesWithoutBody", "SignIngresses", DegreeChange::NoBody, "", false},
    {"SignIngressesStartIsEnd", "SignIngresses", DegreeChange::StartIsEnd, "", false},
    {"HotspotTransitsReady", "HotspotTransits", DegreeChange::Nothing, "", true},
    {"HotspotTransitsWithoutHotspot", "HotspotTransits", DegreeChange::NoAngle, "", false},
    {"StationHotspotsReady", "StationHotspots", DegreeChange::Nothing, "", true},
    {"StationHotspotsWithoutHotspot", "StationHotspots", DegreeChange::NoAngle, "", false},
    {"StationHotspotsOrbZero", "StationHotspots", DegreeChange::Orb, "0", true},
    {"StationHotspotsOrbHalfDegree", "StationHotspots", DegreeChange::Orb, "0.5", true},
    {"StationHotspotsOrbNegative", "StationHotspots", DegreeChange::Orb, "-1", false},
    {"StationHotspotsOrbNotANumber", "StationHotspots", DegreeChange::Orb, "x", false},
    {"StationHotspotsOrbAboveTheLargest", "StationHotspots", DegreeChange::Orb, "361", false},
    {"MundaneArcsReady", "MundaneArcs", DegreeChange::Nothing, "", true},
    {"MundaneArcsWithoutArc", "MundaneArcs", DegreeChange::NoAngle, "", false},
    {"MundaneArcsWithoutBody", "MundaneArcs", DegreeChange::NoBody, "", false},
    {"RetrogradeCyclesReady", "RetrogradeCycles", DegreeChange::Nothing, "", true},
    {"RetrogradeCyclesStartIsEnd", "RetrogradeCycles", DegreeChange::StartIsEnd, "", false},
    {"InferiorCyclesReady", "InferiorPlanetaryCycles", DegreeChange::Nothing, "", true},
    {"InferiorCyclesWithoutBody", "InferiorPlanetaryCycles", DegreeChange::NoBody, "", false},
    {"SuperiorCyclesReady", "SuperiorPlanetaryCycles", DegreeChange::Nothing, "", true},
    {"SuperiorCyclesWithoutBody", "SuperiorPlanetaryCycles", DegreeChange::NoBody, "", false},
};

class DegreeRunRuleTest : public KindFormFixture, public testing::TestWithParam<DegreeRunRuleCase> {};

TEST_P(DegreeRunRuleTest, RunIsOfferedExactlyWhenTheStudyCanSearch)
{
    const DegreeRunRuleCase& rule = GetParam();
    KindStudyViewModel* study = NewStudy(rule.Stem);
    ASSERT_NE(Show(study), nullptr);
    // Ready: Mercury ticked (every list here offers it, the superior cycles' Mars), 20 among
    // the angles, a month's range.
    auto* bodies = form->findChild<SelectableBodiesListBox*>();
    TickBodies(bodies, {std::string(rule.Stem) == "SuperiorPlanetaryCycles" ? 4 : 2});
    if (auto* angles = form->findChild<NumericDataGrid*>())
        TypeAngle(angles, QStringLiteral("20"));
    switch (rule.Change) {
    case DegreeChange::Nothing:
        break;
    case DegreeChange::NoBody:
        TickBodies(bodies, {2, 4}, false);
        break;
    case DegreeChange::StartIsEnd:
        study->SetEndDateTime(study->StartDateTime());
        break;
    case DegreeChange::NoAngle:
        AngleListOf(*study)->Remove({0});
        break;
    case DegreeChange::Orb:
        TypeNumber(form->InputAs<NumericTextBox>(SettingKind::TransitOrb), QString::fromLatin1(rule.Orb));
        break;
    }
    // Text that is no number never reaches the study; the form alone holds Run back for it.
    bool typedNumber = true;
    if (rule.Change == DegreeChange::Orb)
        QString::fromLatin1(rule.Orb).toDouble(&typedNumber);
    if (typedNumber) {
        EXPECT_EQ(study->IsParametersDefined(), rule.RunEnabled);
    }
    EXPECT_EQ(form->RunButton()->isEnabled(), rule.RunEnabled);
}

std::string DegreeRunRuleName(const testing::TestParamInfo<DegreeRunRuleCase>& info) { return info.param.Name; }
INSTANTIATE_TEST_SUITE_P(DegreeKinds, DegreeRunRuleTest, testing::ValuesIn(DegreeRunRules), DegreeRunRuleName);

// ---- What each form offers ---------------------------------------------------------------

struct DegreeOfferCase {
    const char* Stem;
    QStringList Rows;
    QStringList Origins;
    // The bodies offered on the geocentric origin; empty: not checked.
    std::vector<int> Bodies;
    QStringList EventTypes;
    // The lists under the settings, left to right: each as "header: control name".
    QStringList Lists;
};

const QStringList StandardDegreeRows{"Study Name", "Location",   "Zodiac",  "Coord. Origin",
                                     "Ref. Plane", "Start Date", "End Date"};
const QStringList EveryOrigin{"Geocentric", "Topocentric", "Heliocentric"};
const QStringList EarthOrigins{"Geocentric", "Topocentric"};

const QStringList BodiesOnly{"Bodies: BodiesSelectableBodiesListBox"};
const QStringList BodiesAndHotspots = BodiesOnly + QStringList{"Hotspot Degrees: HotspotsNumericDataGrid"};

const DegreeOfferCase DegreeOffers[] = {
    {"SignIngresses", StandardDegreeRows, EveryOrigin, {}, {}, BodiesOnly},
    {"HotspotTransits", StandardDegreeRows, EveryOrigin, {}, {}, BodiesAndHotspots},
    {"StationHotspots", StandardDegreeRows + QStringList{"Transit Orb", "Event Type"}, EarthOrigins, {},
     {"All Station Hotspots", "Retrograde Station Hotspots", "Direct Station Hotspots"}, BodiesAndHotspots},
    {"MundaneArcs",
     {"Study Name", "Location", "Zodiac", "Coord. Origin", "Ref. Plane", "Start Date", "Start Time", "End Date"},
     EveryOrigin, {}, {}, BodiesOnly + QStringList{"Arcs: ArcsNumericDataGrid"}},
    {"RetrogradeCycles", StandardDegreeRows, EarthOrigins, {}, {}, BodiesOnly},
    {"InferiorPlanetaryCycles", StandardDegreeRows, EarthOrigins, {2, 3}, {}, BodiesOnly},
    {"SuperiorPlanetaryCycles", StandardDegreeRows, EarthOrigins, {4, 5, 6, 7, 8, 9}, {}, BodiesOnly},
};

// The header a list's control shows over it (not the description's, which the control may drop).
QString ShownHeader(QWidget* control)
{
    if (auto* bodies = qobject_cast<CheckListBox*>(control))
        return bodies->Header();
    if (auto* degrees = qobject_cast<NumericDataGrid*>(control))
        return degrees->Header();
    return QStringLiteral("(no list)");
}

class DegreeOfferTest : public KindFormFixture, public testing::TestWithParam<DegreeOfferCase> {};

TEST_P(DegreeOfferTest, ShowsTheKindsRowsOriginsBodiesEventTypesAndLists)
{
    const DegreeOfferCase& offer = GetParam();
    KindStudyViewModel* study = NewStudy(offer.Stem);
    ASSERT_NE(Show(study), nullptr);
    QStringList rows;
    for (const StudyForm::BuiltRow& row : form->Rows())
        rows.append(row.Row->Label);
    EXPECT_EQ(rows, offer.Rows);

    QStringList origins;
    for (int row = 0; row < form->CoordinateOriginDropdown()->count(); ++row)
        origins.append(form->CoordinateOriginDropdown()->itemText(row));
    EXPECT_EQ(origins, offer.Origins);

    if (!offer.Bodies.empty()) {
        BodySelectionList* list = study->BodyLists().front();
        std::vector<int> offered;
        for (int row = 0; row < list->Count(); ++row)
            offered.push_back(list->BodyAt(row).Nbr());
        EXPECT_EQ(offered, offer.Bodies);
    }

    QStringList eventTypes;
    if (auto* choice = form->InputAs<Dropdown>(SettingKind::EventType))
        for (int row = 0; row < choice->count(); ++row)
            eventTypes.append(choice->itemText(row));
    EXPECT_EQ(eventTypes, offer.EventTypes);

    QStringList lists;
    for (const StudyForm::BuiltPane& pane : form->Panes())
        lists.append(ShownHeader(pane.Control) + QStringLiteral(": ") + pane.Control->objectName());
    EXPECT_EQ(lists, offer.Lists);
}

// A locked study's inputs refuse edits; only its name stays editable.
TEST_P(DegreeOfferTest, ALockedStudysInputsRefuseEditsButItsNameDoesNot)
{
    KindStudyViewModel* study = ShowLocked(GetParam().Stem);
    ASSERT_NE(study, nullptr);
    ExpectOnlyTheNameTakesEdits();
    EXPECT_FALSE(form->RunButton()->isEnabled());
    if (auto* angles = form->findChild<NumericDataGrid*>()) {
        TypeAngle(angles, QStringLiteral("45"));
        EXPECT_EQ(angles->ItemsSource()->Count(), 0);
    }
    EXPECT_FALSE(study->IsDirty());
}

std::string DegreeOfferName(const testing::TestParamInfo<DegreeOfferCase>& info) { return info.param.Stem; }
INSTANTIATE_TEST_SUITE_P(DegreeKinds, DegreeOfferTest, testing::ValuesIn(DegreeOffers), DegreeOfferName);

// ---- The mundane arcs' start time and columns --------------------------------------------

class MundaneArcsFormTest : public KindFormFixture, public testing::Test {};

// A new study starts its travel at noon; a time typed into the picker reaches the study when
// the picker is left, and the search starts at that time of the start date.
TEST_F(MundaneArcsFormTest, TheStartTimeTypedDrivesWhereTheTravelStarts)
{
    KindStudyViewModel* study = NewStudy("MundaneArcs");
    ASSERT_NE(Show(study), nullptr);
    auto* picker = form->InputAs<TimeBoxPicker>(SettingKind::StartTime);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->SelectedTime(), QTime(12, 0, 0));
    EXPECT_EQ(study->StartTime(), std::chrono::duration_cast<Ticks>(std::chrono::hours(12)));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    picker->HourPart()->setFocus();
    picker->HourPart()->selectAll();
    QTest::keyClick(picker->HourPart(), Qt::Key_0);
    QTest::keyClick(picker->HourPart(), Qt::Key_8);
    form->EndDateBoxPicker()->TextBox()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(study->StartTime(), std::chrono::duration_cast<Ticks>(std::chrono::hours(8)));
    auto* model = dynamic_cast<MundaneArcsStudy*>(&study->EventModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->SearchStart(), LocalDateTime::FromFields(2024, 1, 1, 8, 0));
}

// "Factor" keeps between 63 and 95 pixels, "Arc Multiple" between 80 and 150.
TEST_F(MundaneArcsFormTest, TheFactorAndMultipleColumnsKeepTheirWidths)
{
    ASSERT_NE(Show(NewStudy("MundaneArcs")), nullptr);
    EventsDataGrid* grid = form->Grid();
    const std::pair<const char*, std::pair<int, int>> widths[] = {{"Factor", {63, 95}}, {"Arc Multiple", {80, 150}}};
    for (const auto& [header, limits] : widths) {
        bool found = false;
        for (const EventsGridColumn& column : grid->Columns()) {
            if (column.Header != QLatin1String(header))
                continue;
            found = true;
            EXPECT_EQ(column.Limits().Min, limits.first) << header;
            EXPECT_EQ(column.Limits().Max.value_or(-1), limits.second) << header;
        }
        EXPECT_TRUE(found) << header;
    }
}

}  // namespace
}  // namespace orbalt::test
