#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include "Views/Forms/KindFormFixture.h"
#include "Views/EventsDataGrid.h"
#include "controls/TimeBoxPicker.h"
#include "models/StudyKinds.h"
#include "support/Await.h"

// The rules the natal-transit and activation forms share, as tables over their eight kinds:
// when Run is offered, a study stored without its natal record or with a house system no list
// offers, what a pick in the natal-record box does, and the angle lists' normalising.
namespace orbalt::test {
namespace {

const char* const NatalStems[] = {"TransitingAspects",   "TransitingParallels", "StationActivations",
                                  "HouseIngresses",      "AspectActivations",   "ConjunctionActivations",
                                  "ParallelActivations", "TransitingMidpointParallels"};

std::string StemName(const testing::TestParamInfo<const char*>& info) { return info.param; }

void TypeOrb(QWidget* box, const char* text)
{
    auto* number = qobject_cast<NumericTextBox*>(box);
    ASSERT_NE(number, nullptr);
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QString::fromLatin1(text));
    QTest::keyClick(number, Qt::Key_Return);
}

// Types the record's name into the natal-record box and takes the best match.
void PickRecord(StudyForm& form, const char* name)
{
    auto* box = form.InputAs<SearchableDropdown>(SettingKind::NatalRecord);
    ASSERT_NE(box, nullptr);
    box->OpenList();
    if (!box->IsEditing())
        return;  // a locked box does not open
    QTest::keyClicks(box->TextBox(), QString::fromLatin1(name));
    box->PerformSearch();
    ASSERT_FALSE(box->FilteredRows().empty());
    QTest::keyClick(box->List(), Qt::Key_Down);
}

class NatalTransitRulesTest : public KindFormFixture, public testing::TestWithParam<const char*> {
protected:
    // The shared records are listed by name, as the program's list gives them.
    NatalTransitRulesTest()
    {
        records->SetDisplayText([](const NatalRecord& record) { return QVariant(QString::fromStdString(record.Name())); });
    }

    // A new study of the kind, as the menu makes it, that may run: a body in every list, a
    // conjunction in its aspect list, the default record's copy and orbs of 3 degrees.
    KindStudyViewModel* ReadyStudy()
    {
        KindStudyViewModel* study = NewStudy(GetParam());
        for (BodySelectionList* list : study->BodyLists())
            list->ApplyPreset({0, 1, 2});
        if (DegreeListModel* aspects = study->Aspects())
            aspects->Add(0.0);
        if (study->HasOrb(OrbRole::Transit))
            study->SetTransitOrb(3.0);
        if (study->HasHouseSystem())
            study->SetHouseSystem(HouseSystem::Placidus);
        return study;
    }

    // The kind's model as a document stores it, with Bob's chart or none.
    std::shared_ptr<EventGeneratorStudy> StoredModel(bool withRecord = true) const
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(std::string(GetParam()) + "Study", "Stored", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        if (withRecord)
            dynamic_cast<NatalStudy&>(*model).AssignNatalRecord(SharedRecord("Bob", 1990));
        return model;
    }

    // Ticks the Sun and Mercury in every list of an opened study, and a conjunction.
    static void FillLists(KindStudyViewModel& study)
    {
        for (BodySelectionList* list : study.BodyLists())
            list->ApplyPreset({0, 2});
        if (DegreeListModel* aspects = study.Aspects())
            aspects->Add(0.0);
        if (study.HasOrb(OrbRole::Transit))
            study.SetTransitOrb(3.0);
        if (study.HasHouseSystem())
            study.SetHouseSystem(HouseSystem::Placidus);
    }
};

// One setting put wrong through the form or the study; each keeps Run disabled alone.
struct RunRule {
    const char* Name;
    std::function<bool(KindStudyViewModel&)> Applies;
    std::function<void(KindStudyViewModel&, StudyForm&)> Break;
};

bool Always(KindStudyViewModel&) { return true; }
bool HasTransitOrb(KindStudyViewModel& study) { return study.HasOrb(OrbRole::Transit); }

std::function<bool(KindStudyViewModel&)> HasList(BodyListRole role)
{
    return [role](KindStudyViewModel& study) { return study.BodyList(role) != nullptr; };
}

std::function<void(KindStudyViewModel&, StudyForm&)> Untick(BodyListRole role)
{
    return [role](KindStudyViewModel& study, StudyForm&) { study.BodyList(role)->ApplyPreset({}); };
}

const RunRule RunRules[] = {
    {"NoTransitingBody", HasList(BodyListRole::Transiting), Untick(BodyListRole::Transiting)},
    {"NoSingleBody", HasList(BodyListRole::Single), Untick(BodyListRole::Single)},
    {"NoInnerBody", HasList(BodyListRole::Inner), Untick(BodyListRole::Inner)},
    {"NoOuterBody", HasList(BodyListRole::Outer), Untick(BodyListRole::Outer)},
    {"NoNatalBody", HasList(BodyListRole::Natal), Untick(BodyListRole::Natal)},
    {"NoAspect", [](KindStudyViewModel& s) { return s.Aspects() != nullptr; },
     [](KindStudyViewModel& s, StudyForm&) { s.Aspects()->Remove({0}); }},
    {"EndAtTheStart", Always, [](KindStudyViewModel& s, StudyForm&) { s.SetEndDateTime(s.StartDateTime()); }},
    {"NegativeTransitOrb", HasTransitOrb,
     [](KindStudyViewModel&, StudyForm& f) { TypeOrb(f.Input(SettingKind::TransitOrb), "-1"); }},
    {"TransitOrbNotANumber", HasTransitOrb, [](KindStudyViewModel& s, StudyForm&) { s.SetTransitOrb(std::nan("")); }},
    {"TransitOrbInfinite", HasTransitOrb,
     [](KindStudyViewModel& s, StudyForm&) { s.SetTransitOrb(std::numeric_limits<double>::infinity()); }},
};

TEST_P(NatalTransitRulesTest, RunIsOfferedOnlyWhileEveryListHasAnEntryAndTheOrbAndRangeAreSound)
{
    {
        KindStudyViewModel* study = ReadyStudy();
        ASSERT_NE(Show(study), nullptr);
        EXPECT_TRUE(study->IsParametersDefined());
        EXPECT_TRUE(form->RunButton()->isEnabled());
    }
    int applied = 0;
    for (const RunRule& rule : RunRules) {
        KindStudyViewModel* study = ReadyStudy();
        if (!rule.Applies(*study))
            continue;
        SCOPED_TRACE(rule.Name);
        ++applied;
        ASSERT_NE(Show(study), nullptr);
        if (QTabWidget* tabs = form->SettingsTabs(); tabs != nullptr && form->Input(SettingKind::TransitOrb) != nullptr)
            tabs->setCurrentIndex(1);
        ASSERT_TRUE(form->RunButton()->isEnabled());
        rule.Break(*study, *form);
        EXPECT_FALSE(study->IsParametersDefined());
        EXPECT_FALSE(form->RunButton()->isEnabled());
    }
    EXPECT_GE(applied, 2);
}

// A study stored without its natal record opens with an empty natal text and Run disabled; a
// pick makes it ready.
TEST_P(NatalTransitRulesTest, AStudyStoredWithoutItsNatalRecordOpensNotReady)
{
    KindStudyViewModel* study = Open(StoredModel(false));
    ASSERT_FALSE(study->HasNatalRecord());
    FillLists(*study);
    ASSERT_NE(Show(study), nullptr);
    EXPECT_EQ(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->Text(), QString());
    EXPECT_FALSE(study->IsParametersDefined());
    EXPECT_FALSE(form->RunButton()->isEnabled());

    PickRecord(*form, "Alice");
    EXPECT_EQ(study->NatalRecordText(), "Alice");
    EXPECT_TRUE(form->RunButton()->isEnabled());
}

// A pick fills the natal date and time with the record's birth; picking the record the study
// already holds changes nothing and leaves it clean; another record marks it changed.
TEST_P(NatalTransitRulesTest, APickFillsTheNatalDateAndTimeAndTheSameRecordAgainLeavesTheStudyClean)
{
    KindStudyViewModel* study = Open(StoredModel());
    ASSERT_FALSE(study->IsDirty());
    ASSERT_NE(Show(study), nullptr);
    EXPECT_EQ(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->Text(), "Bob");

    PickRecord(*form, "Bob");
    EXPECT_EQ(study->NatalRecordText(), "Bob");
    EXPECT_FALSE(study->IsDirty()) << "the record the study holds, picked again";

    PickRecord(*form, "Alice");
    EXPECT_EQ(study->NatalRecordText(), "Alice");
    EXPECT_TRUE(study->IsDirty());
    EXPECT_EQ(form->InputAs<DateBoxPicker>(SettingKind::NatalDate)->DateTime(), QDate(1980, 5, 17));
    EXPECT_EQ(form->InputAs<TimeBoxPicker>(SettingKind::NatalTime)->SelectedTime(), QTime(14, 30));
    EXPECT_EQ(study->NatalDate(), LocalDateTime::FromFields(1980, 5, 17));
    EXPECT_EQ(study->NatalTime(), std::chrono::hours(14) + std::chrono::minutes(30));
}

// The study's own record chosen again in the box takes back a natal date and time edited
// since: on a form just opened (the box only names the record) and after a pick of its row.
TEST_P(NatalTransitRulesTest, ChoosingTheStudysOwnRecordAgainTakesBackAnEditedNatalDateAndTime)
{
    KindStudyViewModel* study = Open(StoredModel());
    ASSERT_NE(Show(study), nullptr);
    auto* date = form->InputAs<DateBoxPicker>(SettingKind::NatalDate);
    auto* time = form->InputAs<TimeBoxPicker>(SettingKind::NatalTime);
    ASSERT_NE(date, nullptr);
    ASSERT_NE(time, nullptr);
    for (const char* moment : {"on opening", "after a pick of its row"}) {
        SCOPED_TRACE(moment);
        emit date->DateTimeChanged(QDate(1985, 2, 3));
        study->SetNatalTime(std::chrono::hours(9));
        ASSERT_EQ(date->DateTime(), QDate(1985, 2, 3));
        ASSERT_EQ(time->SelectedTime(), QTime(9, 0));
        study->SetIsDirty(false);

        PickRecord(*form, "Bob");
        EXPECT_EQ(study->NatalRecordText(), "Bob");
        EXPECT_EQ(date->DateTime(), QDate(1990, 5, 17));
        EXPECT_EQ(time->SelectedTime(), QTime(14, 30));
        EXPECT_EQ(study->NatalDate(), LocalDateTime::FromFields(1990, 5, 17));
        EXPECT_EQ(study->NatalTime(), std::chrono::hours(14) + std::chrono::minutes(30));
        EXPECT_TRUE(study->IsDirty());
    }
}

// A locked study keeps its own record: the box refuses a pick, and an edit of the shared record
// (as the natal-records editor makes it) never reaches the study.
TEST_P(NatalTransitRulesTest, ALockedStudyKeepsItsRecordWhateverTheSharedListBecomes)
{
    std::shared_ptr<EventGeneratorStudy> model = StoredModel();
    model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
    KindStudyViewModel* study = Open(model);
    ASSERT_TRUE(study->IsLocked());
    ASSERT_NE(Show(study), nullptr);
    auto* box = form->InputAs<SearchableDropdown>(SettingKind::NatalRecord);
    EXPECT_TRUE(RefusesEdits(box));
    EXPECT_TRUE(RefusesEdits(form->Input(SettingKind::NatalDate)));
    EXPECT_TRUE(RefusesEdits(form->Input(SettingKind::NatalTime)));

    PickRecord(*form, "Alice");
    EXPECT_EQ(study->NatalRecordText(), "Bob");

    records->ReplaceAt(1, SharedRecord("Robert", 1991));
    EXPECT_EQ(study->NatalRecordText(), "Bob");
    EXPECT_EQ(study->NatalDate().Year(), 1990);
    EXPECT_EQ(box->Text(), "Bob");
    EXPECT_FALSE(study->IsDirty());
}

INSTANTIATE_TEST_SUITE_P(EightKinds, NatalTransitRulesTest, testing::ValuesIn(NatalStems), StemName);

// What each form shows, from its Parts: the natal tab's header, name and rows, the tabs of its
// lists, and each list's header, control name and tab (-1: no tab control).
struct NatalParts {
    const char* Stem;
    const char* NatalTab;
    const char* NatalTabName;
    QStringList NatalRows;
    QStringList KindTabs;
    QStringList KindTabNames;
    struct Pane {
        const char* Header;
        const char* Name;
        int Tab;
    };
    std::vector<Pane> Panes;
    // The event-type drop-down's items, where the form has one.
    QStringList EventTypes = {};
};

const QStringList NatalOrbRows{"Natal Record", "Natal Date", "Natal Time", "Transit Orb"};
const QStringList EventNatalOrbRows = QStringList{"Event Type"} + NatalOrbRows;
const std::vector<NatalParts::Pane> AspectActivationPanes{{"Inner Bodies", "InnerSelectableBodiesListBox", 0},
                                                          {"Outer Bodies", "OuterSelectableBodiesListBox", 0},
                                                          {"Transiting Aspects", "AspectsNumericDataGrid", 1},
                                                          {"Natal Bodies", "NatalSelectableBodiesListBox", 1}};

const NatalParts PartsOfForms[] = {
    {"TransitingAspects", "Natal Data", "NatalDataTabItem", NatalOrbRows,
     {"Transiting Bodies & Aspects", "Natal Bodies"}, {"TransitingBodiesAndAspectsTabItem", "NatalBodiesTabItem"},
     {{"Transit. Bodies", "TransitingSelectableBodiesListBox", 0},
      {"Transiting Aspects", "AspectsNumericDataGrid", 0},
      {"Natal Bodies", "NatalSelectableBodiesListBox", 1}}},
    {"TransitingParallels", "Event & Natal Data", "EventAndNatalDataTabItem",
     {"Event Type", "Natal Record", "Natal Date", "Natal Time"}, {}, {},
     {{"Transit. Bodies", "TransitingSelectableBodiesListBox", -1}, {"Natal Bodies", "NatalSelectableBodiesListBox", -1}},
     {"All Transiting Aspects", "Transiting Parallels", "Transiting Contraparallels"}},
    {"StationActivations", "Event & Natal Data", "NatalDataTabItem", EventNatalOrbRows, {}, {},
     {{"Transiting Bodies", "TransitingBodiesSelectableBodiesListBox", -1},
      {"Natal Bodies", "NatalBodiesSelectableBodiesListBox", -1}},
     {"All Station Activations", "Retrograde Activations", "Direct Activations"}},
    {"HouseIngresses", "Natal Data", "", {"Natal Record", "Natal Date", "Natal Time", "House System"}, {}, {},
     {{"Transiting Bodies", "TransitingBodiesSelectableBodiesListBox", -1}}},
    {"AspectActivations", "Natal Data", "NatalDataTabItem", NatalOrbRows, {"Inner & Outer Bodies", "Aspects & Natal Bodies"},
     {"InnerAndOuterBodiesTabItem", "AspectsAndNatalBodiesTabItem"}, AspectActivationPanes},
    {"ConjunctionActivations", "Natal Data", "NatalDataTabItem", NatalOrbRows,
     {"Inner & Outer Bodies", "Aspects & Natal Bodies"}, {"InnerAndOuterBodiesTabItem", "AspectsAndNatalBodiesTabItem"},
     AspectActivationPanes},
    {"ParallelActivations", "Event & Natal Data", "NatalDataTabItem", EventNatalOrbRows,
     {"Inner & Outer Bodies", "Natal Bodies"}, {"BodiesTabItem", "NatalBodiesTabItem"},
     {{"Inner Bodies", "InnerBodiesSelectableBodiesListBox", 0},
      {"Outer Bodies", "OuterBodiesSelectableBodiesListBox", 0},
      {"Natal Bodies", "NatalBodiesSelectableBodiesListBox", 1}},
     {"All Aspect Activations", "Parallel Activations", "Contraparallel Activations"}},
    {"TransitingMidpointParallels", "Event & Natal Data", "NatalDataTabItem", EventNatalOrbRows,
     {"Transiting Bodies", "Natal Bodies"}, {"TransitingBodiesTabItem", "NatalBodiesTabItem"},
     {{"Inner Bodies", "InnerSelectableBodiesListBox", 0},
      {"Outer Bodies", "OuterSelectableBodiesListBox", 0},
      {"Natal Bodies", "NatalSelectableBodiesListBox", 1}},
     {"All Transiting Midpoint Parallels", "Transiting Midpoint Parallels", "Transiting Midpoint Contraparallels"}},
};

void PrintTo(const NatalParts& parts, std::ostream* out) { *out << parts.Stem; }

class NatalFormPartsTest : public KindFormFixture, public testing::TestWithParam<NatalParts> {};

QString TabText(const QTabWidget& tabs, int tab) { return tabs.tabText(tab).replace(QStringLiteral("&&"), QStringLiteral("&")); }

TEST_P(NatalFormPartsTest, ShowsItsNatalTabAndItsListsWhereItsPartsPutThem)
{
    const NatalParts& parts = GetParam();
    KindStudyViewModel* study = NewStudy(parts.Stem);
    ASSERT_NE(Show(study), nullptr);

    QTabWidget* settings = form->SettingsTabs();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->count(), 2);
    EXPECT_EQ(TabText(*settings, 0), "Ephemeris");
    EXPECT_EQ(TabText(*settings, 1), parts.NatalTab);
    EXPECT_EQ(settings->widget(1)->objectName(), parts.NatalTabName);
    QStringList rows;
    for (const SettingRow& row : form->Description().SettingTabs.at(1).Rows)
        rows.append(row.Label);
    EXPECT_EQ(rows, parts.NatalRows);
    for (SettingKind natal : {SettingKind::NatalRecord, SettingKind::NatalDate, SettingKind::NatalTime})
        EXPECT_TRUE(settings->widget(1)->isAncestorOf(form->Input(natal)));

    auto* types = form->InputAs<Dropdown>(SettingKind::EventType);
    EXPECT_EQ(types != nullptr, !parts.EventTypes.isEmpty());
    if (types != nullptr) {
        QStringList items;
        for (int item = 0; item < types->count(); ++item)
            items.append(types->itemText(item));
        EXPECT_EQ(items, parts.EventTypes);
        EXPECT_EQ(types->currentIndex(), 0) << "a new study searches all";
    }

    QTabWidget* lists = form->KindTabs();
    EXPECT_EQ(lists != nullptr, !parts.KindTabs.isEmpty());
    if (lists != nullptr) {
        ASSERT_EQ(lists->count(), parts.KindTabs.size());
        for (int tab = 0; tab < lists->count(); ++tab) {
            EXPECT_EQ(TabText(*lists, tab), parts.KindTabs[tab]);
            EXPECT_EQ(lists->widget(tab)->objectName(), parts.KindTabNames[tab]);
        }
    }
    ASSERT_EQ(form->Panes().size(), parts.Panes.size());
    for (std::size_t at = 0; at < parts.Panes.size(); ++at) {
        const NatalParts::Pane& pane = parts.Panes[at];
        QWidget* control = form->Panes()[at].Control;
        SCOPED_TRACE(pane.Name);
        EXPECT_EQ(control->objectName(), pane.Name);
        if (auto* bodies = qobject_cast<SelectableBodiesListBox*>(control)) {
            EXPECT_EQ(bodies->Header(), pane.Header);
        } else if (auto* angles = qobject_cast<NumericDataGrid*>(control)) {
            EXPECT_EQ(angles->Header(), pane.Header);
        } else {
            ADD_FAILURE() << "neither a body list nor an angle list";
        }
        if (pane.Tab >= 0 && lists != nullptr) {
            EXPECT_TRUE(lists->widget(pane.Tab)->isAncestorOf(control));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EightKinds, NatalFormPartsTest, testing::ValuesIn(PartsOfForms),
                         [](const testing::TestParamInfo<NatalParts>& info) { return std::string(info.param.Stem); });

// A stored heliocentric station-activations study that holds events opens as stored, locked
// and clean (its events were found so); one without events opens geocentric, the origins
// offered being the geocentric and the topocentric ones.
TEST(StationActivationsOriginTest, AStoredHeliocentricStudyWithEventsIsNotRewrittenWhenItsFormOpens)
{
    KindFormFixture fixture;
    const auto stored = [](bool withEvents) {
        auto model = std::make_shared<StationActivationsStudy>("Stored", NewYork(), ZodiacSystem::Tropical,
                                                               CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic,
                                                               Local(2024, 1, 1), Local(2024, 2, 1));
        model->AssignNatalRecord(SharedRecord("Bob", 1990));
        if (withEvents)
            model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
        return model;
    };

    auto found = stored(true);
    KindStudyViewModel* locked = fixture.Open(found);
    StudyForm* form = fixture.Show(locked);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(found->CoordinateOrigin(), CoordinateOrigin::Heliocentric);
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_FALSE(locked->IsDirty());
    EXPECT_EQ(found->Events().size(), 1u);
    EXPECT_EQ(form->Grid()->model()->rowCount(), 1);
    EXPECT_TRUE(KindFormFixture::RefusesEdits(form->CoordinateOriginDropdown()));

    auto empty = stored(false);
    KindStudyViewModel* fresh = fixture.Open(empty);
    form = fixture.Show(fresh);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(fresh->CoordinateOrigin(), CoordinateOrigin::Geocentric);
    Dropdown* origins = form->CoordinateOriginDropdown();
    ASSERT_NE(origins, nullptr);
    ASSERT_EQ(origins->count(), 2);
    EXPECT_EQ(origins->itemText(origins->currentIndex()), "Geocentric");
    EXPECT_EQ(origins->itemText(1), "Topocentric");
}

// A house system no list offers (a study stored so) opens the form with an empty house system
// and Run disabled; choosing one in the box makes the study ready.
TEST(HouseIngressesRulesTest, AnUnknownHouseSystemOpensTheFormNotReady)
{
    KindFormFixture fixture;
    auto model = std::make_shared<HouseIngressesStudy>("Stored", NewYork(), ZodiacSystem::Tropical,
                                                       CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                       Local(2024, 1, 1), Local(2024, 2, 1));
    model->AssignNatalRecord(SharedRecord("Bob", 1990));
    model->TransitingBodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
    model->HouseSystem = static_cast<HouseSystem>(999);
    KindStudyViewModel* study = fixture.Open(model);
    StudyForm* form = fixture.Show(study);
    ASSERT_NE(form, nullptr);
    auto* houses = form->InputAs<Dropdown>(SettingKind::HouseSystem);
    ASSERT_NE(houses, nullptr);
    EXPECT_EQ(houses->currentIndex(), -1);
    EXPECT_EQ(houses->count(), 11);
    EXPECT_FALSE(form->RunButton()->isEnabled());
    EXPECT_FALSE(study->IsDirty());

    emit houses->activated(3);
    EXPECT_EQ(model->HouseSystem, HouseSystem::Koch);
    EXPECT_TRUE(form->RunButton()->isEnabled());
}

// The angle lists of the natal kinds: a cell edit is normalised into one turn and a value
// already listed is refused, so the list holds each value once, in item order; a stored list is
// read so too, and the search runs once per angle.
struct AngleKind {
    const char* Stem;
    std::vector<double>& (*Angles)(EventGeneratorStudy&);
};

const AngleKind AngleKinds[] = {
    {"TransitingAspects",
     [](EventGeneratorStudy& m) -> std::vector<double>& { return dynamic_cast<TransitingAspectsStudy&>(m).TransitingAspects; }},
    {"AspectActivations",
     [](EventGeneratorStudy& m) -> std::vector<double>& { return dynamic_cast<AspectActivationsStudy&>(m).Aspects; }},
    {"ConjunctionActivations",
     [](EventGeneratorStudy& m) -> std::vector<double>& {
         return dynamic_cast<ConjunctionActivationsStudy&>(m).TransitingAspects;
     }},
};

void PrintTo(const AngleKind& kind, std::ostream* out) { *out << kind.Stem; }

class NatalAngleListTest : public KindFormFixture, public testing::TestWithParam<AngleKind> {};

TEST_P(NatalAngleListTest, ACellEditIsRefusedOutsideOneTurnAndEachValueIsHeldOnce)
{
    KindStudyViewModel* study = NewStudy(GetParam().Stem);
    ASSERT_NE(Show(study), nullptr);
    auto* grid = form->findChild<NumericDataGrid*>();
    ASSERT_NE(grid, nullptr);
    for (const char* angle : {"10", "20", "30"})
        TypeAngle(grid, QString::fromLatin1(angle));
    std::vector<double>& model = GetParam().Angles(study->EventModel());
    ASSERT_EQ(model, (std::vector<double>{10, 20, 30}));

    QAbstractItemModel* cells = grid->Grid()->model();
    // The entry refuses these, and so does a cell: none is folded into the turn.
    for (const char* outside : {"-30", "720", "400", "360"}) {
        EXPECT_FALSE(cells->setData(cells->index(1, 0), QString::fromLatin1(outside), Qt::EditRole)) << outside;
        EXPECT_EQ(model, (std::vector<double>{10, 20, 30})) << outside;
    }
    EXPECT_TRUE(cells->setData(cells->index(1, 0), QStringLiteral("330"), Qt::EditRole));
    EXPECT_EQ(model, (std::vector<double>{10, 330, 30}));
    EXPECT_FALSE(cells->setData(cells->index(0, 0), QStringLiteral("30"), Qt::EditRole)) << "30 is listed already";
    EXPECT_EQ(model, (std::vector<double>{10, 330, 30}));
    EXPECT_EQ(grid->ItemsSource()->Values(), model);
    EXPECT_EQ(cells->rowCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(ThreeKinds, NatalAngleListTest, testing::ValuesIn(AngleKinds),
                         [](const testing::TestParamInfo<AngleKind>& info) { return std::string(info.param.Stem); });

// A stored list that repeats a value (a document written by hand, or by an older program)
// opens as stored; a run first drops each repeat, keeping the stored order, so the search runs
// once per angle: the Sun's return to its natal place is found once, not once per stored copy.
struct StoredAngles {
    const char* Name;
    std::vector<double> Stored;
    std::vector<double> Searched;
    // The Sun reaches each searched angle from its natal place once in the year.
    std::size_t Events;
};

const StoredAngles StoredAngleLists[] = {
    {"OneAngleFourTimes", {0.0, 0.0, -0.0, 0.0}, {0.0}, 1},
    {"RepeatsAmongOthers", {40.0, 30.0, 40.0, 0.0, 30.0}, {40.0, 30.0, 0.0}, 3},
    {"AlreadyTidy", {0.0}, {0.0}, 1},
};

void PrintTo(const StoredAngles& list, std::ostream* out) { *out << list.Name; }

class NatalAngleListStoredTest : public testing::TestWithParam<StoredAngles> {};

TEST_P(NatalAngleListStoredTest, ARunSearchesEachAngleOnceWhateverTheStoredListRepeats)
{
    KindFormFixture fixture;
    auto model = std::make_shared<TransitingAspectsStudy>("Stored", NewYork(), ZodiacSystem::Tropical,
                                                          CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                          Local(2024, 1, 1), Local(2025, 1, 1));
    model->AssignNatalRecord(SharedRecord("Bob", 1990));
    const Body sun(0, "Sun", "Su", BodyType::Planet, false);
    model->TransitingBodies = {sun};
    model->NatalBodies = {sun};
    model->TransitOrb = 1.0;
    model->TransitingAspects = GetParam().Stored;
    KindStudyViewModel* study = fixture.Open(model);
    EXPECT_EQ(model->TransitingAspects, GetParam().Stored) << "opening keeps what is stored";
    EXPECT_FALSE(study->IsDirty());

    Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    ASSERT_TRUE(study->IsRunComplete());
    EXPECT_EQ(model->TransitingAspects, GetParam().Searched);
    EXPECT_EQ(study->Aspects()->Values(), GetParam().Searched);
    EXPECT_EQ(study->Aspects()->rowCount(), static_cast<int>(GetParam().Searched.size()));
    EXPECT_EQ(model->Events().size(), GetParam().Events) << "one event per angle";
}

INSTANTIATE_TEST_SUITE_P(Lists, NatalAngleListStoredTest, testing::ValuesIn(StoredAngleLists),
                         [](const testing::TestParamInfo<StoredAngles>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
