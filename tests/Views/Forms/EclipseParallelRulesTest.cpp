#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>

#include "Views/Forms/KindFormFixture.h"
#include "models/StudyKinds.h"

namespace orbalt::test {
namespace {

// Gives every list of the form what a run needs, through its widgets: the Sun in the single,
// inner and natal lists, the Moon in the outer one, Mercury in the transiting one, 19 among
// the hotspot degrees and 90 among the aspects. A new eclipse study has every type ticked.
void MakeReady(StudyForm& form)
{
    for (const StudyForm::BuiltPane& pane : form.Panes()) {
        if (pane.Pane->Kind == PaneKind::BodyList) {
            const int body = pane.Pane->BodyRole == BodyListRole::Outer        ? 1
                             : pane.Pane->BodyRole == BodyListRole::Transiting ? 2
                                                                               : 0;
            KindFormFixture::TickBodies(static_cast<SelectableBodiesListBox*>(pane.Control), {body});
        } else if (pane.Pane->Kind == PaneKind::DegreeList) {
            KindFormFixture::TypeAngle(static_cast<NumericDataGrid*>(pane.Control),
                                                  pane.Pane->DegreeRole == DegreeListRole::HotspotDegrees
                                                      ? QStringLiteral("19")
                                                      : QStringLiteral("90"));
        }
    }
}

// What the user does to a ready study before looking at Run.
enum class Change { Nothing, UntickEveryType, KeepOnlyTheLastType, Orb };

struct RunRuleCase {
    const char* Name;
    const char* Stem;
    Change Edit;
    // The text typed into the orb box (Change::Orb).
    const char* Orb;
    bool RunEnabled;
};

const RunRuleCase RunRules[] = {
    {"SolarEclipsesReady", "SolarEclipses", Change::Nothing, "", true},
    {"SolarEclipsesWithoutType", "SolarEclipses", Change::UntickEveryType, "", false},
    {"SolarEclipsesOnlyPartial", "SolarEclipses", Change::KeepOnlyTheLastType, "", true},
    {"LunarEclipsesWithoutType", "LunarEclipses", Change::UntickEveryType, "", false},
    {"LunarEclipsesOnlyPenumbral", "LunarEclipses", Change::KeepOnlyTheLastType, "", true},
    {"SolarHotspotsReady", "SolarEclipseHotspots", Change::Nothing, "", true},
    {"SolarHotspotsWithoutType", "SolarEclipseHotspots", Change::UntickEveryType, "", false},
    {"SolarHotspotsOrbZero", "SolarEclipseHotspots", Change::Orb, "0", false},
    {"SolarHotspotsOrbNegative", "SolarEclipseHotspots", Change::Orb, "-2", false},
    {"SolarHotspotsOrbHalfDegree", "SolarEclipseHotspots", Change::Orb, "0.5", true},
    {"LunarHotspotsWithoutType", "LunarEclipseHotspots", Change::UntickEveryType, "", false},
    {"LunarHotspotsOrbZero", "LunarEclipseHotspots", Change::Orb, "0", false},
    {"SolarActivationsReady", "SolarEclipseActivations", Change::Nothing, "", true},
    {"SolarActivationsWithoutType", "SolarEclipseActivations", Change::UntickEveryType, "", false},
    {"SolarActivationsOrbZero", "SolarEclipseActivations", Change::Orb, "0", false},
    {"LunarActivationsOrbNegative", "LunarEclipseActivations", Change::Orb, "-1", false},
    {"LunarActivationsOrbAboveTheLargest", "LunarEclipseActivations", Change::Orb, "361", false},
    {"LunarActivationsOnlyPenumbral", "LunarEclipseActivations", Change::KeepOnlyTheLastType, "", true},
    {"MundaneParallelsReady", "MundaneParallels", Change::Nothing, "", true},
    {"BalancedParallelsReady", "BalancedParallels", Change::Nothing, "", true},
    {"BalancedParallelsOrbZero", "BalancedParallels", Change::Orb, "0", false},
    {"MidpointParallelsReady", "MidpointParallels", Change::Nothing, "", true},
    {"MidpointParallelsOrbNegative", "MidpointParallels", Change::Orb, "-3", false},
};

class RunRuleTest : public KindFormFixture, public testing::TestWithParam<RunRuleCase> {};

// Run needs a type ticked and an orb above 0 (not above the largest a box takes): an orb of
// 0 or below would run and report success with nothing found.
TEST_P(RunRuleTest, RunIsEnabledExactlyWhenTheStudyCanSearch)
{
    const RunRuleCase& rule = GetParam();
    KindStudyViewModel* study = NewStudy(rule.Stem);
    StudyForm* shown = Show(study);
    ASSERT_NE(shown, nullptr);
    MakeReady(*shown);
    ASSERT_TRUE(shown->RunButton()->isEnabled()) << "ready before the change";

    auto* types = shown->findChild<SelectableTypesListBox*>();
    const int typeRows = types != nullptr ? types->List()->model()->rowCount() : 0;
    switch (rule.Edit) {
    case Change::Nothing:
        break;
    case Change::UntickEveryType:
    case Change::KeepOnlyTheLastType: {
        ASSERT_NE(types, nullptr);
        std::vector<int> rows;
        for (int row = 0; row < typeRows - (rule.Edit == Change::KeepOnlyTheLastType ? 1 : 0); ++row)
            rows.push_back(row);
        TickTypes(types, rows, false);
        ASSERT_EQ(study->EclipseTypeSelections()->SelectedValues().size(),
                  rule.Edit == Change::KeepOnlyTheLastType ? 1u : 0u);
        break;
    }
    case Change::Orb: {
        QWidget* box = shown->Input(SettingKind::TransitOrb);
        if (box == nullptr)
            box = shown->Input(SettingKind::Orb);
        auto* orb = qobject_cast<NumericTextBox*>(box);
        ASSERT_NE(orb, nullptr);
        TypeNumber(orb, QString::fromLatin1(rule.Orb));
        // The orb typed is kept as typed, only Run follows it.
        const double typed = QString::fromLatin1(rule.Orb).toDouble();
        EXPECT_DOUBLE_EQ(study->HasOrb(OrbRole::Transit) ? study->TransitOrb() : study->Orb(), typed);
        break;
    }
    }
    EXPECT_EQ(study->IsParametersDefined(), rule.RunEnabled);
    EXPECT_EQ(shown->RunButton()->isEnabled(), rule.RunEnabled);
    EXPECT_EQ(study->GenerateEventsCmd()->CanExecute({}), rule.RunEnabled);
}

std::string RunRuleName(const testing::TestParamInfo<RunRuleCase>& info) { return info.param.Name; }
INSTANTIATE_TEST_SUITE_P(EclipseAndParallelKinds, RunRuleTest, testing::ValuesIn(RunRules), RunRuleName);

// What the hotspot list's entry box does with a typed degree, the list holding 20.
struct EntryCase {
    const char* Name;
    const char* Typed;
    bool Added;
    std::vector<double> ListAfter;
};

const EntryCase Entries[] = {
    {"AValueInRangeIsAppended", "45.5", true, {20.0, 45.5}},
    {"ZeroIsADegree", "0", true, {20.0, 0.0}},
    {"ACommaIsTheDecimalPointToo", "359,5", true, {20.0, 359.5}},
    {"ThreeSixtyIsRefused", "360", false, {20.0}},
    {"ANegativeDegreeIsRefused", "-1", false, {20.0}},
    {"ADegreeBeyondTheCircleIsRefused", "380", false, {20.0}},
    {"ADuplicateIsRefused", "20", false, {20.0}},
};

// Both eclipse-hotspot kinds, each with every entry case.
const char* const HotspotStems[] = {"SolarEclipseHotspots", "LunarEclipseHotspots"};

class HotspotEntryTest : public KindFormFixture,
                         public testing::TestWithParam<std::tuple<const char*, EntryCase>> {};

TEST_P(HotspotEntryTest, TheEntryBoxAddsOnlyANewDegreeOfTheCircle)
{
    const auto& [stem, entry] = GetParam();
    KindStudyViewModel* study = NewStudy(stem);
    ASSERT_NE(Show(study), nullptr);
    auto* hotspots = Named<NumericDataGrid>(QStringLiteral("HotspotsNumericDataGrid"));
    ASSERT_NE(hotspots, nullptr);
    TypeAngle(hotspots, QStringLiteral("20"));
    ASSERT_EQ(study->HotspotDegrees()->Values(), std::vector<double>{20.0});

    TypeAngle(hotspots, QString::fromLatin1(entry.Typed));
    EXPECT_EQ(study->HotspotDegrees()->Values(), entry.ListAfter);
    EXPECT_EQ(hotspots->Grid()->model()->rowCount(), static_cast<int>(entry.ListAfter.size()));
    // A refused value stays in the box for correction; an added one clears it.
    EXPECT_EQ(hotspots->EntryBox()->text().isEmpty(), entry.Added);
}

std::string EntryName(const testing::TestParamInfo<std::tuple<const char*, EntryCase>>& info)
{
    return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).Name;
}
INSTANTIATE_TEST_SUITE_P(EclipseHotspots, HotspotEntryTest,
                         testing::Combine(testing::ValuesIn(HotspotStems), testing::ValuesIn(Entries)), EntryName);

// The angle lists of the eclipse kinds: the hotspot degrees and the activations' aspects.
struct AngleListCase {
    const char* Name;
    const char* Stem;
    DegreeListRole Role;
    const char* ListName;
};

const AngleListCase AngleLists[] = {
    {"SolarHotspotDegrees", "SolarEclipseHotspots", DegreeListRole::HotspotDegrees, "HotspotsNumericDataGrid"},
    {"LunarHotspotDegrees", "LunarEclipseHotspots", DegreeListRole::HotspotDegrees, "HotspotsNumericDataGrid"},
    {"SolarActivationAspects", "SolarEclipseActivations", DegreeListRole::Aspects, "TransitingAspectsNumericDataGrid"},
    {"LunarActivationAspects", "LunarEclipseActivations", DegreeListRole::Aspects, "AspectsNumericDataGrid"},
};

std::vector<double>& StoredAngles(EventGeneratorStudy& model, DegreeListRole role)
{
    std::vector<double>* angles = nullptr;
    StudyKinds::Visit(model, [&]<class Kind>(Kind& kind) {
        if constexpr (requires { kind.HotspotDegrees; })
            if (role == DegreeListRole::HotspotDegrees)
                angles = &kind.HotspotDegrees;
        if constexpr (requires { kind.TransitingAspects; })
            if (role == DegreeListRole::Aspects)
                angles = &kind.TransitingAspects;
    });
    return *angles;
}

class AngleListTest : public KindFormFixture, public testing::TestWithParam<AngleListCase> {
protected:
    std::shared_ptr<EventGeneratorStudy> Stored(std::vector<double> angles)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(std::string(GetParam().Stem) + "Study", "Stored", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        StoredAngles(*model, GetParam().Role) = std::move(angles);
        return model;
    }
};

// A document may hold degrees beyond the circle and the same degree twice: opening it shows
// them as stored, leaves the stored list as it is and marks nothing changed (the first edit
// of the list brings it into the circle, below).
TEST_P(AngleListTest, StoredDegreesOpenAsStoredWithoutAChangeMark)
{
    const std::vector<double> stored{400.0, 40.0, 20.0, -30.0, 20.0, 370.0};
    std::shared_ptr<EventGeneratorStudy> model = Stored(stored);
    KindStudyViewModel* study = Open(model);
    ASSERT_NE(Show(study), nullptr);
    EXPECT_EQ(study->DegreeList(GetParam().Role)->Values(), stored);
    EXPECT_EQ(StoredAngles(*model, GetParam().Role), stored) << "what drives a run is what the list shows";
    auto* list = Named<NumericDataGrid>(QString::fromLatin1(GetParam().ListName));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Grid()->model()->rowCount(), 6);
    EXPECT_FALSE(study->IsDirty());
}

// A cell edit goes through the entry's rule: taken as typed and written once, refused outside
// the circle (never folded into it) and when another row holds the degree.
TEST_P(AngleListTest, ACellEditIsTakenAsTypedOnceAndADuplicateIsRefused)
{
    KindStudyViewModel* study = Open(Stored({40.0, 20.0}));
    ASSERT_NE(Show(study), nullptr);
    auto* list = Named<NumericDataGrid>(QString::fromLatin1(GetParam().ListName));
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* cells = list->Grid()->model();
    DegreeListModel* angles = study->DegreeList(GetParam().Role);
    QSignalSpy changes(angles, &DegreeListModel::ValuesChanged);

    EXPECT_FALSE(cells->setData(cells->index(0, 0), QStringLiteral("370"), Qt::EditRole)) << "370 is no degree";
    EXPECT_EQ(angles->Values(), (std::vector<double>{40.0, 20.0}));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(study->IsDirty());

    EXPECT_TRUE(cells->setData(cells->index(0, 0), QStringLiteral("10"), Qt::EditRole));
    EXPECT_EQ(angles->Values(), (std::vector<double>{10.0, 20.0}));
    EXPECT_EQ(changes.count(), 1) << "one change, not one per notification the edit causes";
    EXPECT_TRUE(study->IsDirty());

    EXPECT_FALSE(cells->setData(cells->index(1, 0), QStringLiteral("10"), Qt::EditRole)) << "row 0 holds 10";
    EXPECT_EQ(angles->Values(), (std::vector<double>{10.0, 20.0}));
    EXPECT_EQ(changes.count(), 1);
}

std::string AngleListName(const testing::TestParamInfo<AngleListCase>& info) { return info.param.Name; }
INSTANTIATE_TEST_SUITE_P(EclipseKinds, AngleListTest, testing::ValuesIn(AngleLists), AngleListName);

// A stored type or body the form's list does not offer.
struct DroppedCase {
    const char* Name;
    const char* Stem;
    CoordinateOrigin Origin;
    std::function<void(EventGeneratorStudy&)> Store;
    std::function<std::vector<int>(EventGeneratorStudy&)> Read;
    std::vector<int> Stored;
    // The choices the form offers, which it shows ticked.
    std::vector<int> Ticked;
};

Body StoredBody(int number) { return Body(number, "Stored", "St", BodyType::Undefined, false); }

template <class Study>
std::function<void(EventGeneratorStudy&)> Storing(std::function<void(Study&)> store)
{
    return [store](EventGeneratorStudy& model) { store(dynamic_cast<Study&>(model)); };
}

template <class Study, typename Values>
std::function<std::vector<int>(EventGeneratorStudy&)> Reading(Values Study::*member)
{
    return [member](EventGeneratorStudy& model) {
        std::vector<int> numbers;
        for (const auto& value : dynamic_cast<Study&>(model).*member) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Body>)
                numbers.push_back(value.Nbr());
            else
                numbers.push_back(static_cast<int>(value));
        }
        return numbers;
    };
}

// 2 is no eclipse type; 8 is no lunar one; the Ascendant is not offered heliocentric nor in
// a transiting midpoint list, a node not in a parallels list.
const DroppedCase Dropped[] = {
    {"SolarEclipsesUnknownType", "SolarEclipses", CoordinateOrigin::Geocentric,
     Storing<SolarEclipsesStudy>([](SolarEclipsesStudy& m) {
         m.SolarEclipseTypes = {SolarEclipseType::Partial, static_cast<SolarEclipseType>(2), SolarEclipseType::Total};
     }),
     Reading(&SolarEclipsesStudy::SolarEclipseTypes), {16, 2, 4}, {4, 16}},
    {"LunarHotspotsSolarOnlyType", "LunarEclipseHotspots", CoordinateOrigin::Geocentric,
     Storing<LunarEclipseHotspotsStudy>([](LunarEclipseHotspotsStudy& m) {
         m.LunarEclipseTypes = {static_cast<LunarEclipseType>(8), LunarEclipseType::Penumbral};
     }),
     Reading(&LunarEclipseHotspotsStudy::LunarEclipseTypes), {8, 64}, {64}},
    {"SolarActivationsAscendantHeliocentric", "SolarEclipseActivations", CoordinateOrigin::Heliocentric,
     Storing<SolarEclipseActivationsStudy>(
         [](SolarEclipseActivationsStudy& m) { m.NatalBodies = {StoredBody(1000), StoredBody(4)}; }),
     Reading(&SolarEclipseActivationsStudy::NatalBodies), {1000, 4}, {4}},
    {"MundaneParallelsNode", "MundaneParallels", CoordinateOrigin::Geocentric,
     Storing<MundaneParallelsStudy>([](MundaneParallelsStudy& m) { m.InnerBodies = {StoredBody(0), StoredBody(11)}; }),
     Reading(&MundaneParallelsStudy::InnerBodies), {0, 11}, {0}},
    {"MidpointParallelsTransitingAscendant", "MidpointParallels", CoordinateOrigin::Geocentric,
     Storing<MidpointParallelsStudy>(
         [](MidpointParallelsStudy& m) { m.TransitingBodies = {StoredBody(1000), StoredBody(2)}; }),
     Reading(&MidpointParallelsStudy::TransitingBodies), {1000, 2}, {2}},
};

class DroppedOnOpenTest : public KindFormFixture, public testing::TestWithParam<DroppedCase> {};

// Opening the study ticks what the list offers and leaves the stored list as it is (the first
// change of that list's ticks drops the rest), without marking the study changed.
TEST_P(DroppedOnOpenTest, AStoredChoiceTheListDoesNotOfferStaysStoredWithoutAChangeMark)
{
    const DroppedCase& dropped = GetParam();
    std::shared_ptr<EventGeneratorStudy> model =
        CreateStudy(std::string(dropped.Stem) + "Study", "Stored", NewYork(), ZodiacSystem::Tropical, dropped.Origin,
                    ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    dropped.Store(*model);
    KindStudyViewModel* study = Open(model);
    StudyForm* shown = Show(study);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dropped.Read(*model), dropped.Stored);
    EXPECT_FALSE(study->IsDirty());
    // The form ticks the stored choices it offers.
    int ticked = 0;
    for (const StudyForm::BuiltPane& pane : shown->Panes()) {
        auto* box = qobject_cast<CheckListBox*>(pane.Control);
        if (box == nullptr)
            continue;
        const QAbstractItemModel* rows = box->List()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            ticked += rows->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    }
    EXPECT_EQ(ticked, static_cast<int>(dropped.Ticked.size()));
}

std::string DroppedName(const testing::TestParamInfo<DroppedCase>& info) { return info.param.Name; }
INSTANTIATE_TEST_SUITE_P(EclipseAndParallelKinds, DroppedOnOpenTest, testing::ValuesIn(Dropped), DroppedName);

}  // namespace
}  // namespace orbalt::test
