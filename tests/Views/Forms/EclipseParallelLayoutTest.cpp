#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

#include "Views/EventsDataGrid.h"
#include "Views/Forms/KindFormFixture.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/SearchableDropdown.h"
#include "controls/TimeBoxPicker.h"
#include "models/StudyKinds.h"

namespace orbalt::test {
namespace {

using Strings = QStringList;

const Strings Ephemeris{"Location", "Zodiac", "Coord. Origin", "Ref. Plane", "Start Date", "End Date"};
Strings Plus(Strings first, const Strings& more)
{
    first.append(more);
    return first;
}
const Strings Plain = Plus({"Study Name"}, Ephemeris);
const Strings SolarTypes{"Total", "Annular", "Hybrid", "Partial"};
const Strings LunarTypes{"Total", "Partial", "Penumbral"};

// What each form shows: its settings rows (tab by tab), its tabs, its lists' headers, the
// rows of its eclipse-type list, the texts of its event-type choice, and named controls with
// whether each carries its name as automation id.
struct ShapeCase {
    const char* Stem;
    Strings Rows;
    Strings SettingTabs;
    Strings ListTabs;
    Strings Lists;
    Strings TypeRows;
    Strings EventTypes;
    std::vector<std::pair<const char*, bool>> Named;
};

const ShapeCase Shapes[] = {
    {"SolarEclipses", Plain, {}, {}, {"Eclipse Types"}, SolarTypes, {}, {{"EventFilterEditor", true}, {"EventsDataGrid", true}}},
    {"LunarEclipses", Plain, {}, {}, {"Eclipse Types"}, LunarTypes, {}, {{"EventFilterEditor", true}, {"EventsDataGrid", true}}},
    {"SolarEclipseHotspots", Plus(Plain, {"Transit Orb"}), {}, {}, {"Eclipse Types", "Hotspot Degrees"}, SolarTypes, {},
     {{"TransitOrbNumericTextBox", false}, {"EclipseTypesSelectableListBox", false}, {"HotspotsNumericDataGrid", true},
      {"EventFilterEditor", false}, {"EventsDataGrid", false}, {"RunButton", true}}},
    {"LunarEclipseHotspots", Plus(Plain, {"Transit Orb"}), {}, {}, {"Eclipse Types", "Hotspot Degrees"}, LunarTypes, {},
     {{"TransitOrbNumericTextBox", true}, {"EclipseTypesSelectableListBox", true}, {"HotspotsNumericDataGrid", true},
      {"EventFilterEditor", true}, {"EventsDataGrid", true}}},
    {"SolarEclipseActivations", Plus(Plus({"Study Name"}, Ephemeris), {"Natal Record", "Natal Date", "Natal Time", "Transit Orb"}),
     {"Ephemeris", "Natal Data"}, {"Eclipse Types", "Aspects & Natal Bodies"},
     {"Eclipse Types", "Transiting Aspects", "Natal Bodies"}, SolarTypes, {},
     {{"NatalRecordSearchableDropdown", true}, {"NatalTimeBoxPicker", false}, {"TransitOrbNumericTextBox", false},
      {"EclipseTypesSelectableSolarEclipseTypesListBox", false}, {"AspectsNatalBodiesTabItem", false},
      {"TransitingAspectsNumericDataGrid", true}, {"NatalBodiesSelectableBodiesListBox", true}, {"EventsDataGrid", false}}},
    {"LunarEclipseActivations", Plus(Plus({"Study Name"}, Ephemeris), {"Natal Record", "Natal Date", "Natal Time", "Transit Orb"}),
     {"Ephemeris", "Natal Data"}, {"Eclipse Types", "Aspects & Natal Bodies"},
     {"Eclipse Types", "Transiting Aspects", "Natal Bodies"}, LunarTypes, {},
     {{"NatalTimeBoxPicker", true}, {"TransitOrbNumericTextBox", true}, {"EclipseTypesSelectableBodiesListBox", true},
      {"AspectsAndNatalBodiesTabItem", true}, {"AspectsNumericDataGrid", true}, {"NatalSelectableBodiesListBox", true},
      {"EventsDataGrid", true}}},
    {"MundaneParallels", Plus(Plain, {"Event Type"}), {}, {}, {"Inner Bodies", "Outer Bodies"}, {},
     {"All Aspects", "Contraparallel Aspects", "Parallel Aspects"},
     {{"EventTypeDropdown", true}, {"InnerSelectableBodiesListBox", true}, {"OuterSelectableBodiesListBox", true}}},
    {"BalancedParallels", Plus(Plain, {"Event Type", "Orb"}), {}, {}, {"Inner Bodies", "Outer Bodies"}, {},
     {"All Balanced Aspects", "Balanced Parallels", "Balanced Contraparallels"},
     {{"EventTypeDropdown", true}, {"OrbNumericTextBox", true}, {"InnerSelectableBodiesListBox", true}}},
    {"MidpointParallels", Plus(Plain, {"Event Type", "Orb"}), {}, {"Inner & Outer Bodies", "Transiting Bodies"},
     {"Inner Bodies", "Outer Bodies", "Transiting Bodies"}, {},
     {"All Midpoint Parallels", "Midpoint Parallels", "Midpoint Contraparallels"},
     {{"OrbNumericTextBox", true}, {"InnerOuterBodiesTabItem", true}, {"TransitingBodiesTabItem", true},
      {"TransitingSelectableBodiesListBox", true}}},
};

Strings TabTexts(const QTabWidget* tabs)
{
    Strings texts;
    for (int tab = 0; tabs != nullptr && tab < tabs->count(); ++tab)
        texts.append(tabs->tabText(tab).replace(QStringLiteral("&&"), QStringLiteral("&")));
    return texts;
}

class FormShapeTest : public KindFormFixture, public testing::TestWithParam<ShapeCase> {};

TEST_P(FormShapeTest, ShowsTheKindsSettingsTabsListsAndChoices)
{
    const ShapeCase& shape = GetParam();
    KindStudyViewModel* study = NewStudy(shape.Stem);
    StudyForm* shown = Show(study);
    ASSERT_NE(shown, nullptr);

    Strings rows;
    for (const StudyForm::BuiltRow& row : shown->Rows()) {
        rows.append(row.Row->Label);
        EXPECT_NE(row.Input, nullptr);
    }
    EXPECT_EQ(rows, shape.Rows);
    EXPECT_EQ(TabTexts(shown->SettingsTabs()), shape.SettingTabs);
    EXPECT_EQ(TabTexts(shown->KindTabs()), shape.ListTabs);
    if (shown->SettingsTabs() != nullptr) {
        EXPECT_EQ(shown->SettingsTabs()->currentIndex(), 0);
    }
    if (shown->KindTabs() != nullptr) {
        EXPECT_EQ(shown->KindTabs()->currentIndex(), 0) << "a new form opens on its first tab";
    }

    Strings lists;
    Strings typeRows;
    for (const StudyForm::BuiltPane& pane : shown->Panes()) {
        if (auto* grid = qobject_cast<NumericDataGrid*>(pane.Control))
            lists.append(grid->Header());
        if (auto* box = qobject_cast<CheckListBox*>(pane.Control))
            lists.append(box->Header());
        if (auto* types = qobject_cast<SelectableTypesListBox*>(pane.Control)) {
            const QAbstractItemModel* model = types->List()->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                typeRows.append(model->index(row, 0).data().toString());
                EXPECT_EQ(model->index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked) << "a new study ticks all";
            }
        }
    }
    EXPECT_EQ(lists, shape.Lists);
    EXPECT_EQ(typeRows, shape.TypeRows);

    auto* eventType = shown->InputAs<Dropdown>(SettingKind::EventType);
    Strings eventTypes;
    for (int row = 0; eventType != nullptr && row < eventType->count(); ++row)
        eventTypes.append(eventType->itemText(row));
    EXPECT_EQ(eventTypes, shape.EventTypes);
    if (eventType != nullptr) {
        EXPECT_EQ(eventType->Text(), shape.EventTypes.front()) << "a new study searches both kinds";
    }

    for (const auto& [name, hasId] : shape.Named) {
        auto* named = shown->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(named, nullptr) << name;
        EXPECT_EQ(named->accessibleName().isEmpty(), !hasId) << name;
    }
}

std::string ShapeName(const testing::TestParamInfo<ShapeCase>& info) { return info.param.Stem; }
INSTANTIATE_TEST_SUITE_P(NineKinds, FormShapeTest, testing::ValuesIn(Shapes), ShapeName);

// A column whose look the kind gives: position, width limits (-1: no maximum), alignment.
struct ColumnLook {
    int Position;
    int Min;
    int Max;
    bool AlignRight;
};

struct ColumnsCase {
    const char* Stem;
    Strings Shown;
    std::vector<std::pair<int, const char*>> Equatorial;
    std::vector<ColumnLook> Looks;
};

const Strings EclipseShown{"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign"};
const std::vector<std::pair<int, const char*>> EclipseEquator{{4, "Eclipse Right Asc"}, {6, "Eclipse Declination"}};
// The plain and activation kinds: a type that grows to its text, narrow Saros numbers; the
// hotspot kinds: a type sized as a name, Saros numbers as right-aligned measures.
const std::vector<ColumnLook> NarrowSaros{{1, 60, -1, false}, {2, 60, 80, false}, {3, 60, 80, false}};
const std::vector<ColumnLook> MeasuredSaros{{1, 60, 105, false}, {2, 85, 95, true}, {3, 85, 95, true}};
const Strings ParallelShown{"Date Time",  "Event Type",      "Inner Body",         "Inner Body Sign",
                            "Inner Body Latitude", "Outer Body", "Outer Body Sign", "Outer Body Latitude"};
const std::vector<std::pair<int, const char*>> ParallelEquator{
    {3, "Inner Body Right Asc"}, {5, "Inner Body Declination"}, {9, "Outer Body Right Asc"}, {11, "Outer Body Declination"}};

const ColumnsCase ColumnCases[] = {
    {"SolarEclipses", EclipseShown, EclipseEquator, NarrowSaros},
    {"LunarEclipses", EclipseShown, EclipseEquator, NarrowSaros},
    {"SolarEclipseHotspots", Plus(EclipseShown, {"Hotspot Sign"}),
     {{4, "Eclipse Right Asc"}, {6, "Eclipse Declination"}, {7, "Hotspot Right Asc"}}, MeasuredSaros},
    {"LunarEclipseHotspots", Plus(EclipseShown, {"Hotspot Sign"}),
     {{4, "Eclipse Right Asc"}, {6, "Eclipse Declination"}, {7, "Hotspot Right Asc"}}, MeasuredSaros},
    {"SolarEclipseActivations", Plus(EclipseShown, {"Phase", "Separation", "Natal Body", "Natal Body Sign"}),
     {{4, "Eclipse Right Asc"}, {6, "Eclipse Declination"}, {11, "Natal Body Right Asc"}, {13, "Natal Body Declination"}},
     NarrowSaros},
    {"LunarEclipseActivations", Plus(EclipseShown, {"Phase", "Separation", "Natal Body", "Natal Body Sign"}),
     {{4, "Eclipse Right Asc"}, {6, "Eclipse Declination"}, {11, "Natal Body Right Asc"}, {13, "Natal Body Declination"}},
     NarrowSaros},
    {"MundaneParallels", ParallelShown, ParallelEquator, {{1, 80, -1, false}, {4, 95, 110, false}}},
    {"BalancedParallels",
     {"Date Time", "Event Type", "Inner Body", "Inner Body Sign", "Inner Body Latitude", "Separation", "Outer Body",
      "Outer Body Sign", "Outer Body Latitude"},
     {{3, "Inner Body Right Asc"}, {5, "Inner Body Declination"}, {10, "Outer Body Right Asc"}, {12, "Outer Body Declination"}},
     {{8, 85, 95, true}}},
    {"MidpointParallels",
     Plus(ParallelShown, {"Transiting Body", "Transiting Body Sign", "Midpoint Sign"}),
     {{3, "Inner Body Right Asc"},
      {5, "Inner Body Declination"},
      {9, "Outer Body Right Asc"},
      {11, "Outer Body Declination"},
      {15, "Transiting Body Right Asc"},
      {17, "Transiting Body Declination"},
      {20, "Midpoint Right Asc"}},
     {{21, 95, 110, false}}},
};

class ColumnsTest : public KindFormFixture, public testing::TestWithParam<ColumnsCase> {
protected:
    KindStudyViewModel* Stored(ReferencePlane plane)
    {
        return Open(CreateStudy(std::string(GetParam().Stem) + "Study", "Stored", NewYork(), ZodiacSystem::Tropical,
                                CoordinateOrigin::Geocentric, plane, Local(2024, 1, 1), Local(2024, 2, 1)));
    }

    // Every header of the grid, in the order the form made the columns.
    Strings Headers() const
    {
        Strings headers;
        for (int column = 0; column < form->Grid()->ColumnCount(); ++column)
            headers.append(form->Grid()->ColumnHeader(column));
        return headers;
    }
};

TEST_P(ColumnsTest, WithoutASavedLayoutTheKindsColumnsShowAndEachKeepsItsLook)
{
    ASSERT_NE(Show(Stored(ReferencePlane::Ecliptic)), nullptr);
    EventsDataGrid* grid = form->Grid();
    Strings shown;
    for (int column = 0; column < grid->ColumnCount(); ++column)
        if (grid->IsColumnVisible(column))
            shown.append(grid->ColumnHeader(column));
    EXPECT_EQ(shown, GetParam().Shown);
    EXPECT_EQ(grid->ColumnHeader(grid->ColumnCount() - 1), "Event Interval");
    EXPECT_FALSE(grid->IsColumnVisible(grid->ColumnCount() - 1));
    for (const ColumnLook& look : GetParam().Looks) {
        const EventsGridColumn& column = grid->Columns().at(static_cast<std::size_t>(look.Position));
        SCOPED_TRACE(column.Header.toStdString());
        EXPECT_EQ(column.Limits().Min, look.Min);
        EXPECT_EQ(column.Limits().Max.value_or(-1), look.Max);
        EXPECT_EQ(column.Alignment == CellAlignment::Right, look.AlignRight);
    }
}

// The plane's headers follow the "Ref. Plane" choice at once, by the columns' places as the
// form made them, whatever the user did to their order; a study stored on the equator shows
// its headers as soon as its form is shown.
TEST_P(ColumnsTest, ThePositionColumnsTakeTheEquatorsHeadersAndGiveThemBack)
{
    ASSERT_NE(Show(Stored(ReferencePlane::Ecliptic)), nullptr);
    const Strings ecliptic = Headers();
    Strings equatorial = ecliptic;
    for (const auto& [position, header] : GetParam().Equatorial)
        equatorial[position] = QString::fromLatin1(header);
    const int last = GetParam().Equatorial.back().first;
    form->Grid()->SetDisplayIndex(last, 1);

    Dropdown* plane = form->ReferencePlaneDropdown();
    ASSERT_NE(plane, nullptr);
    emit plane->SelectedIndexChanged(1);
    EXPECT_EQ(Headers(), equatorial);
    EXPECT_EQ(plane->Text(), "Equatorial");
    emit plane->SelectedIndexChanged(0);
    EXPECT_EQ(Headers(), ecliptic);

    ASSERT_NE(Show(Stored(ReferencePlane::Equatorial)), nullptr);
    EXPECT_EQ(Headers(), equatorial);
}

std::string ColumnsName(const testing::TestParamInfo<ColumnsCase>& info) { return info.param.Stem; }
INSTANTIATE_TEST_SUITE_P(NineKinds, ColumnsTest, testing::ValuesIn(ColumnCases), ColumnsName);

class LockTest : public KindFormFixture, public testing::TestWithParam<ShapeCase> {};

// A study with events keeps its name editable and its tabs switchable; every other input
// refuses edits, and Run and Compile give way to Unlock.
TEST_P(LockTest, ALockedStudysInputsRefuseEditsButItsNameAndTabsDoNot)
{
    KindStudyViewModel* study = ShowLocked(GetParam().Stem);
    ASSERT_NE(study, nullptr);
    ExpectOnlyTheNameTakesEdits();
    for (QTabWidget* tabs : {form->SettingsTabs(), form->KindTabs()}) {
        if (tabs == nullptr)
            continue;
        EXPECT_TRUE(tabs->isEnabled());
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 1);
    }
    EXPECT_FALSE(form->RunButton()->isEnabled());
    EXPECT_FALSE(form->CompileButton()->isEnabled());
    EXPECT_TRUE(form->UnlockButton()->isEnabled());

    // The lists refuse a tick and an angle even when one reaches them.
    for (const StudyForm::BuiltPane& pane : form->Panes()) {
        if (auto* box = qobject_cast<CheckListBox*>(pane.Control)) {
            QAbstractItemModel* rows = box->List()->model();
            const QVariant before = rows->index(0, 0).data(Qt::CheckStateRole);
            rows->setData(rows->index(0, 0), before.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                          Qt::CheckStateRole);
            EXPECT_EQ(rows->index(0, 0).data(Qt::CheckStateRole), before) << pane.Pane->Header.toStdString();
        }
        if (auto* grid = qobject_cast<NumericDataGrid*>(pane.Control)) {
            TypeAngle(grid, QStringLiteral("45"));
            EXPECT_EQ(grid->ItemsSource()->Count(), 0) << pane.Pane->Header.toStdString();
        }
    }
    EXPECT_FALSE(study->IsDirty());
}

INSTANTIATE_TEST_SUITE_P(NineKinds, LockTest, testing::ValuesIn(Shapes), ShapeName);

class ActivationsNatalTest : public KindFormFixture, public testing::TestWithParam<const char*> {
protected:
    // A stored activations study with everything a run needs but, maybe, its natal record.
    static void FillForARun(EventGeneratorStudy& model)
    {
        StudyKinds::Visit(model, [](auto& kind) {
            if constexpr (requires { kind.NatalBodies; kind.TransitingAspects; kind.TransitOrb; }) {
                kind.NatalBodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
                kind.TransitingAspects = {90.0};
                kind.TransitOrb = 3.0;
            }
            if constexpr (requires { kind.SolarEclipseTypes; })
                kind.SolarEclipseTypes = {SolarEclipseType::Total};
            if constexpr (requires { kind.LunarEclipseTypes; })
                kind.LunarEclipseTypes = {LunarEclipseType::Total};
        });
    }
};

// The settings tab control is as tall as its tab: "Natal Data" (four rows) leaves the lists'
// tab control below more room than "Ephemeris" (six rows), by the difference.
TEST_P(ActivationsNatalTest, TheSettingsTabsAreAsTallAsTheTabShownAndTheListsTakeTheRest)
{
    ASSERT_NE(Show(NewStudy(GetParam())), nullptr);
    QTabWidget* settings = form->SettingsTabs();
    QTabWidget* lists = form->KindTabs();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(lists, nullptr);
    const int ephemeris = settings->height();
    const int listsBelowEphemeris = lists->height();
    settings->setCurrentIndex(1);
    QApplication::processEvents();
    form->layout()->activate();
    EXPECT_LT(settings->height(), ephemeris);
    EXPECT_EQ(lists->height() - listsBelowEphemeris, ephemeris - settings->height());
}

// A pick in the natal-record box gives the study a copy: a later edit of the shared record
// does not reach it.
TEST_P(ActivationsNatalTest, APickedRecordIsTheStudysOwnCopy)
{
    KindStudyViewModel* study = NewStudy(GetParam());
    ASSERT_NE(Show(study), nullptr);
    auto* natal = form->InputAs<SearchableDropdown>(SettingKind::NatalRecord);
    ASSERT_NE(natal, nullptr);
    EXPECT_EQ(natal->Text(), "Default") << "a new study names the default record's copy";
    emit natal->SelectedIndexChanged(1);
    EXPECT_EQ(study->NatalRecordText(), "Bob");
    EXPECT_EQ(study->NatalDate().Year(), 1990);
    EXPECT_EQ(natal->Text(), "Bob");

    records->ReplaceAt(1, SharedRecord("Robert", 1991));
    EXPECT_EQ(study->NatalRecordText(), "Bob");
    EXPECT_EQ(study->NatalDate().Year(), 1990);
    EXPECT_EQ(natal->Text(), "Bob");
}

// A stored study without a natal record opens, shows no record and cannot run.
TEST_P(ActivationsNatalTest, AStudyWithoutANatalRecordIsNotReady)
{
    std::shared_ptr<EventGeneratorStudy> model =
        CreateStudy(std::string(GetParam()) + "Study", "Stored", NewYork(), ZodiacSystem::Tropical,
                    CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    FillForARun(*model);
    KindStudyViewModel* study = Open(model);
    ASSERT_FALSE(study->HasNatalRecord());
    ASSERT_NE(Show(study), nullptr);
    EXPECT_EQ(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->Text(), QString());
    EXPECT_FALSE(study->IsParametersDefined());
    EXPECT_FALSE(form->RunButton()->isEnabled());

    emit form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->SelectedIndexChanged(0);
    EXPECT_TRUE(study->IsParametersDefined()) << "a record picked, the study can run";
    EXPECT_TRUE(form->RunButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EclipseActivations, ActivationsNatalTest,
                         testing::Values("SolarEclipseActivations", "LunarEclipseActivations"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace orbalt::test
