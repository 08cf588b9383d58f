/*
 * Drives the forms of the eight aspect-pattern kinds through their widgets and compares the
 * outcome with values worked out apart from the form. PatternFormsTest and the five-year test
 * start the application in a sandbox, make a study from a menu action, enter range, orbs and
 * bodies, press Run and compare the stored events with a direct call to the generator.
 * PatternFormPartsTest builds the form without the main window and checks layout, names, columns
 * and locking. PatternCase and FormParts each hold one row per kind. A run needs its bodies ticked
 * first, since Run is disabled until then.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/AppTestSupport.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/SearchableDropdown.h"
#include "controls/SelectableBodiesListBox.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/generators/GrandTrineActivationsGenerator.h"
#include "events/generators/GrandTrinesGenerator.h"
#include "events/generators/StelliumActivationsGenerator.h"
#include "events/generators/StelliumsGenerator.h"
#include "events/generators/TSquareActivationsGenerator.h"
#include "events/generators/TSquaresGenerator.h"
#include "events/generators/YodActivationsGenerator.h"
#include "events/generators/YodsGenerator.h"
#include "models/DefaultSettingsModel.h"
#include "models/StudyKinds.h"
#include "support/HangGuard.h"
#include "viewmodels/StudyKindTable.h"
#include "viewmodels/KindStudyViewModel.h"
#include "Views/EventsDataGrid.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/ViewsTestServices.h"
#include "workspace/MainViewModel.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {
namespace {

// What a run of a figure kind is given: the same settings the form was given, read from the
// user's defaults and the typed values, never from the study.
struct PatternSettings {
    // SettingsOf fills these members by position. Swapping two neighbours of the same type, such
    // as Start and End, would still compile and would give the engine the wrong search.
    Location Place;
    LocalDateTime Start;
    LocalDateTime End;
    // Each holds its bodies in body-table order, whatever order the case names them in. Natal is
    // empty for a figure kind.
    std::vector<Body> Inner, Middle, Outer, Natal;
    double AspectOrb;
    // Set to 0 for a figure kind, whose search does not read it.
    double TransitOrb;
    // Filled for each kind from the defaults, but read by ActivationSearch alone.
    NatalRecord Chart;
};

using EngineSearch = std::vector<Event> (*)(const PatternSettings&);

// Zodiac, origin and plane are fixed here and not taken from the defaults, so the comparison holds
// as long as a new study starts out tropical, geocentric and ecliptic.
std::shared_ptr<Ephemeris> GeocentricEphemeris()
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
}

// Runs a figure generator directly, with no form or study in between. It has the signature of
// EngineSearch, so the case table can hold one instance for each generator.
template <class Generator>
std::vector<Event> FigureSearch(const PatternSettings& s)
{
    auto generator = std::make_shared<Generator>(GeocentricEphemeris(), s.Place, s.Start, s.End, nullptr);
    // get() waits for the search to end, so the caller receives the complete list of events.
    return generator->GetAsync(s.Inner, s.Middle, s.Outer, s.AspectOrb, {}, {}).get();
}

// The counterpart of FigureSearch for the activation kinds. The generator takes its arguments in
// another order: the aspect orb and the chart come first, and the body lists follow the transit
// orb.
template <class Generator>
std::vector<Event> ActivationSearch(const PatternSettings& s)
{
    auto generator = std::make_shared<Generator>(GeocentricEphemeris(), s.Place, s.Start, s.End, nullptr);
    // The natal moment is passed beside the chart but read from that same chart, so the two cannot
    // disagree.
    return generator
        ->GetAsync(s.AspectOrb, s.Chart, s.Chart.NatalDateTime(), s.TransitOrb, s.Inner, s.Middle, s.Outer, s.Natal, {}, {})
        .get();
}

// The numbers Body::Nbr() returns; InTableOrder and TickBodies match against them, so the case
// table can be written with names.
constexpr int Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7, Neptune = 8,
              Pluto = 9;

// One kind of the family, and a year of it that has events: the bodies ticked in each list
// and the orbs typed.
struct PatternCase {
    // Serves as the test's name, finds the form's description and is the start of the action
    // names, as in "YodsMenuItem".
    const char* Stem;
    EngineSearch Search;
    // Numbers of the bodies to tick. An empty Natal list marks a figure kind, and PrepareRun then
    // leaves the natal list alone.
    std::vector<int> Inner, Middle, Outer, Natal;
    // Kept as text because it is typed key by key; the engine gets the same text as a number, so
    // "2.5" becomes 2.5.
    const char* AspectOrb;
    // Null for a figure kind, which has no box for it; PrepareRun then skips the "Natal Data" tab.
    const char* TransitOrb = nullptr;
};

// The five-year test takes the first row and expects it to be "GrandTrines", so that row must stay
// on top. An activation kind uses the inner, middle and outer bodies and the aspect orb of its
// figure kind, and adds natal bodies and a transit orb.
const PatternCase Patterns[] = {
    {"GrandTrines", FigureSearch<GrandTrinesGenerator>, {Moon}, {Sun, Mars}, {Jupiter, Saturn, Uranus, Neptune, Pluto}, {}, "4"},
    {"Stelliums", FigureSearch<StelliumsGenerator>, {Moon}, {Mercury, Venus}, {Saturn, Neptune, Pluto}, {}, "8"},
    {"TSquares", FigureSearch<TSquaresGenerator>, {Moon}, {Sun, Mars}, {Jupiter, Saturn, Uranus}, {}, "2.5"},
    {"Yods", FigureSearch<YodsGenerator>, {Moon}, {Sun, Mars}, {Jupiter, Saturn, Uranus}, {}, "2.5"},
    {"GrandTrineActivations", ActivationSearch<GrandTrineActivationsGenerator>, {Moon}, {Sun, Mars},
     {Jupiter, Saturn, Uranus, Neptune, Pluto}, {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Pluto}, "4", "3"},
    {"StelliumActivations", ActivationSearch<StelliumActivationsGenerator>, {Moon}, {Mercury, Venus}, {Saturn, Neptune, Pluto},
     {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Pluto}, "8", "3"},
    {"TSquareActivations", ActivationSearch<TSquareActivationsGenerator>, {Moon}, {Sun, Mars},
     {Jupiter, Saturn, Uranus}, {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Pluto}, "2.5", "3"},
    {"YodActivations", ActivationSearch<YodActivationsGenerator>, {Moon}, {Sun, Mars}, {Jupiter, Saturn, Uranus},
     {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Pluto}, "2.5", "3"},
};

std::string PatternName(const testing::TestParamInfo<PatternCase>& info) { return info.param.Stem; }
// Makes GoogleTest print the stem in its messages instead of the struct's bytes.
void PrintTo(const PatternCase& pattern, std::ostream* out) { *out << pattern.Stem; }

// The bodies of these numbers in the order of the body table, as a list offers them.
std::vector<Body> InTableOrder(const std::vector<int>& numbers)
{
    // The table is held while it is walked: a range over a temporary's member would dangle.
    const auto table = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
    // Walking the table and not the numbers is what sets the order: {Mars, Sun} and {Sun, Mars}
    // give the same result. A number the table does not hold is left out, and a repeated number
    // adds its body once.
    std::vector<Body> bodies;
    for (const Body& body : table->Bodies())
        if (std::find(numbers.begin(), numbers.end(), body.Nbr()) != numbers.end())
            bodies.push_back(body);
    return bodies;
}

// The real main window over a sandboxed data folder, showing each study in its form.
class PatternWindow {
public:
    // Starts the whole application. The window factory has to be replaced before the App is made,
    // and the window is fetched after initialization has been waited for.
    PatternWindow()
    {
        EnsurePool();
        AppWindows windows = sandbox_.Windows();
        windows.CreateMainWindow = [](MainViewModel& viewModel) {
            auto window = std::make_unique<MainWindow>(viewModel);
            // The form factory below captures this shared pointer by value, which keeps the
            // selector alive for as long as the content area holds the factory.
            auto selector = std::make_shared<StudyDataTemplateSelector>();
            StudyForms::Register(*selector);
            window->ContentArea()->SetFormFactory([selector](StudyViewModel& study, QWidget* parent) {
                return selector->BuildFor(study, parent);
            });
            return window;
        };
        app_ = std::make_unique<App>(sandbox_.Options(), std::move(windows));
        // A value returned by Start stands for a failure. The check is an EXPECT because the
        // ASSERT macros return a value-less result, which a constructor does not allow.
        EXPECT_FALSE(app_->Start().has_value());
        AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        // The window has to be shown: the helpers below type and click in its widgets, and
        // TickBodies demands that a list be visible.
        window_->resize(1400, 860);
        window_->show();
    }

    // This reference and the one from Window() belong to the application and end with this object.
    WorkspaceViewModel& Workspace() const { return *app_->MainViewModel()->WorkspaceViewModel(); }
    MainWindow& Window() const { return *window_; }

    // Triggers a menu or drop-down entry and gives the study it made and the form shown.
    std::pair<KindStudyViewModel*, StudyForm*> Create(const QString& actionName) const
    {
        // An unknown action name gives a pair of null pointers, which the tests check before they
        // go on.
        auto* action = window_->findChild<QAction*>(actionName);
        if (action == nullptr)
            return {};
        action->trigger();
        // Either pointer can be null by itself: the first when the selected study is of another
        // type, the second when the area shows something other than a StudyForm, such as a
        // placeholder.
        return {dynamic_cast<KindStudyViewModel*>(Workspace().SelectedStudyViewModel()),
                qobject_cast<StudyForm*>(window_->ContentArea()->Form())};
    }

private:
    // Declared before the application so that it is destroyed after it; the data folder must
    // outlast the program that uses it.
    AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    // Not owned: the pointer comes from the application and is valid while app_ lives.
    MainWindow* window_ = nullptr;
};

// Types the date into the box in its short date format and presses Enter.
void TypeDate(DateBoxPicker* box, const LocalDateTime& date)
{
    // A failed ASSERT leaves this helper but not the test that called it. PrepareRun therefore
    // checks afterwards that the dates reached the study.
    ASSERT_NE(box, nullptr);
    QLineEdit* text = box->TextBox();
    // With the old text selected, the first key replaces it; otherwise the new date would be mixed
    // into the old one.
    text->selectAll();
    // The format is asked of the box itself, so the typed text fits whatever date format the box
    // uses.
    QTest::keyClicks(text, QDate(date.Year(), date.Month(), date.Day()).toString(box->ShortDateFormat()));
    QTest::keyClick(text, Qt::Key_Return);
}

// Takes the plain widget that StudyForm::Input returns. A missing input is null, stays null
// through the cast and fails the check like a widget of the wrong class.
void TypeNumber(QWidget* box, const char* text)
{
    auto* number = qobject_cast<NumericTextBox*>(box);
    ASSERT_NE(number, nullptr);
    number->selectAll();
    QTest::keyClicks(number, QString::fromLatin1(text));
    // Return ends the entry, so the callers can read the number from the study straight
    // afterwards.
    QTest::keyClick(number, Qt::Key_Return);
}

// Ticks the bodies the way clicks on their check boxes do, on the tab that shows the list.
void TickBodies(StudyForm& form, BodyListRole role, const std::vector<int>& numbers)
{
    for (const StudyForm::BuiltPane& pane : form.Panes()) {
        // Only the role is compared and not the pane's kind, which is enough here because the
        // pattern forms hold nothing but body lists.
        if (pane.Pane->BodyRole != role)
            continue;
        // A list on a hidden tab is not visible, so the tab that contains the control is brought
        // to the front first; the visibility check below depends on it.
        for (int tab = 0; tab < form.KindTabs()->count(); ++tab)
            if (form.KindTabs()->widget(tab)->isAncestorOf(pane.Control))
                form.KindTabs()->setCurrentIndex(tab);
        auto* box = qobject_cast<SelectableBodiesListBox*>(pane.Control);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        auto* list = qobject_cast<BodySelectionList*>(box->ItemsSource());
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* shown = box->List()->model();
        // Ticks are added to those already there, and rows not named keep their state. A number
        // the list does not offer ticks nothing.
        for (int number : numbers)
            for (int row = 0; row < list->Count(); ++row)
                if (list->BodyAt(row).Nbr() == number)
                    shown->setData(shown->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        // Leaving after the first list of the role means that the line after the loop is reached
        // only when no pane had it.
        return;
    }
    ADD_FAILURE() << "no list of that role";
}

// Runs through the Run button and waits for the run's end: a run that never ends stops the
// program with the test's name instead of hanging it.
void RunFromTheForm(KindStudyViewModel& study, StudyForm& form)
{
    bool stopped = false;
    // Connected before the click, so that even a run that ends at once is noticed.
    const QMetaObject::Connection connection =
        QObject::connect(&study, &GeneratorStudyViewModel::EventGenerationStopped, &form, [&] { stopped = true; });
    ASSERT_TRUE(form.RunButton()->isEnabled());
    // A real click instead of a direct call, so the button's own wiring to the study is part of
    // the test.
    QTest::mouseClick(form.RunButton(), Qt::LeftButton);
    test::WaitOrAbort([&stopped] { return stopped; }, "the run's end", 50);
    QObject::disconnect(connection);
}

void ExpectSameEvents(const std::vector<std::shared_ptr<const Event>>& found, const std::vector<Event>& engine)
{
    // Fatal, because the loop below indexes both lists with one counter and a shorter engine list
    // would be read past its end.
    ASSERT_EQ(found.size(), engine.size());
    for (std::size_t at = 0; at < found.size(); ++at) {
        // Events are compared by position and without tolerance: the same search with the same
        // input must give the same times and metrics in the same order. The index is printed with
        // a failure.
        EXPECT_EQ(found[at]->DateTimeUtc(), engine[at].DateTimeUtc()) << at;
        EXPECT_EQ(found[at]->EventMetrics(), engine[at].EventMetrics()) << at;
    }
}

// Sets up the case's run through the form's widgets: the range, the bodies and the orbs.
void PrepareRun(const PatternCase& pattern, KindStudyViewModel& study, StudyForm& form, const LocalDateTime& start,
                const LocalDateTime& end)
{
    // An activation form keeps its dates and aspect orb on the first settings tab, which must be
    // in front before they can be typed. A figure form has no settings tabs and gives null.
    if (QTabWidget* settings = form.SettingsTabs())
        settings->setCurrentIndex(0);
    TypeDate(form.StartDateBoxPicker(), start);
    TypeDate(form.EndDateBoxPicker(), end);
    // If a typed date had not reached the study, the run would cover another range and the event
    // lists would differ for a reason hard to see; this stops at the cause.
    ASSERT_EQ(study.StartDateTime(), start);
    ASSERT_EQ(study.EndDateTime(), end);
    TypeNumber(form.Input(SettingKind::AspectOrb), pattern.AspectOrb);
    EXPECT_EQ(study.AspectOrb(), QString::fromLatin1(pattern.AspectOrb).toDouble());
    if (pattern.TransitOrb != nullptr) {
        // The transit orb's box is on the second tab, "Natal Data", and the dates and aspect orb
        // on the first, so the tab changes between the two orbs.
        form.SettingsTabs()->setCurrentIndex(1);
        TypeNumber(form.Input(SettingKind::TransitOrb), pattern.TransitOrb);
        EXPECT_EQ(study.TransitOrb(), QString::fromLatin1(pattern.TransitOrb).toDouble());
    }
    TickBodies(form, BodyListRole::Inner, pattern.Inner);
    TickBodies(form, BodyListRole::Middle, pattern.Middle);
    TickBodies(form, BodyListRole::Outer, pattern.Outer);
    // A figure form has no natal list, and TickBodies would report that as a failure.
    if (!pattern.Natal.empty())
        TickBodies(form, BodyListRole::Natal, pattern.Natal);
}

PatternSettings SettingsOf(const PatternCase& pattern, const DefaultSettingsModel& defaults, const LocalDateTime& start,
                           const LocalDateTime& end)
{
    // Location and natal record come from the defaults, which are also what a study made from the
    // window's actions starts with; everything else comes from the case. The values follow the
    // member order of PatternSettings.
    return {defaults.Location,
            start,
            end,
            InTableOrder(pattern.Inner),
            InTableOrder(pattern.Middle),
            InTableOrder(pattern.Outer),
            InTableOrder(pattern.Natal),
            QString::fromLatin1(pattern.AspectOrb).toDouble(),
            pattern.TransitOrb != nullptr ? QString::fromLatin1(pattern.TransitOrb).toDouble() : 0.0,
            defaults.NatalRecord};
}

// Holds nothing: each test makes its own PatternWindow, so no study or setting passes from one
// kind to the next.
class PatternFormsTest : public testing::TestWithParam<PatternCase> {};

// The toolbar's drop-down and the menu both make a study of the kind, shown in the kind's form
// (no placeholder); a year set up through the form's widgets and run from its Run button fills
// the grid with the study's events, which are those of the engine's own search with the same
// settings; an activation study finds them on the default natal record.
TEST_P(PatternFormsTest, ARunFromTheFormFindsTheEnginesEventsAndTheGridShowsThem)
{
    const PatternCase& pattern = GetParam();
    PatternWindow window;
    const QString stem = QString::fromLatin1(pattern.Stem);
    const StudyFormDescription* description = StudyFormDescriptions::ByStem(stem);
    ASSERT_NE(description, nullptr);

    // With the stem "Yods" this triggers "YodsFlyoutMenuItem", and the menu's entry further down
    // is "YodsMenuItem".
    const auto [fromToolbar, toolbarForm] = window.Create(stem + QStringLiteral("FlyoutMenuItem"));
    ASSERT_NE(fromToolbar, nullptr);
    ASSERT_NE(toolbarForm, nullptr) << "a placeholder instead of the form";
    // The toolbar's form is examined before the second Create, because the content area shows the
    // newer study after that.
    EXPECT_EQ(fromToolbar->TypeName(), description->ModelTypeName());
    EXPECT_EQ(toolbarForm->objectName(), description->RootName());

    const auto [study, form] = window.Create(stem + QStringLiteral("MenuItem"));
    ASSERT_NE(study, nullptr);
    ASSERT_NE(form, nullptr);
    // The second action must make another study and not merely select the first one again.
    EXPECT_NE(study, fromToolbar);
    EXPECT_EQ(form->DataContext(), study);
    EXPECT_EQ(study->Name(), study->DefaultName());
    // No list has a tick yet. RunFromTheForm demands the opposite, so the two checks together show
    // that the entries made in between enable the button.
    EXPECT_FALSE(form->RunButton()->isEnabled()) << "no bodies yet";

    const LocalDateTime start = LocalDateTime::FromFields(2024, 1, 1);
    const LocalDateTime end = LocalDateTime::FromFields(2025, 1, 1);
    PrepareRun(pattern, *study, *form, start, end);
    RunFromTheForm(*study, *form);
    ASSERT_TRUE(study->IsRunComplete());

    EventsTableModel* events = study->Events();
    // Without events the grid comparison below would have nothing to compare and would pass.
    ASSERT_GT(events->rowCount(), 0);
    EventsDataGrid* grid = form->Grid();
    ASSERT_EQ(grid->model()->rowCount(), events->rowCount());
    // Goes through all columns, hidden ones too, and compares each cell with the text the events
    // model gives for that event and column identifier. The identifier and not the position is
    // what ties a cell to its value.
    for (int row = 0; row < events->rowCount(); ++row)
        for (int column = 0; column < grid->ColumnCount(); ++column)
            EXPECT_EQ(grid->model()->index(row, column).data().toString(),
                      EventsTableModel::CellText(*events->EventAt(row), grid->ColumnIdentifier(column)))
                << row << " " << grid->ColumnIdentifier(column).toStdString();

    // Run afresh with settings that never passed through the form, so a value the form lost or
    // changed shows up as a difference in the events.
    const PatternSettings settings = SettingsOf(pattern, window.Workspace().DefaultSettings(), start, end);
    ExpectSameEvents(study->Model().Events(), pattern.Search(settings));
    // A finished run swaps the buttons: Run disappears and Find takes over, and the events can now
    // be exported or the study unlocked.
    EXPECT_TRUE(form->RunButton()->isHidden());
    EXPECT_TRUE(form->FindButton()->isVisible());
    EXPECT_TRUE(form->ExportButton()->isEnabled());
    EXPECT_TRUE(form->UnlockButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EightKinds, PatternFormsTest, testing::ValuesIn(Patterns), PatternName);

// Five years of grand trines, run from the form, are the engine's five years.
TEST(PatternFormsLongTest, GrandTrinesFrom2020To2024AreTheEnginesLongSpan)
{
    const PatternCase& pattern = Patterns[0];
    // Guards the fixed index above: if the table were reordered, the menu action and the engine
    // search would belong to different kinds.
    ASSERT_STREQ(pattern.Stem, "GrandTrines");
    PatternWindow window;
    const auto [study, form] = window.Create(QStringLiteral("GrandTrinesMenuItem"));
    ASSERT_NE(form, nullptr);
    // From the first day of 2020 to the first day of 2025, which makes five full years.
    const LocalDateTime start = LocalDateTime::FromFields(2020, 1, 1);
    const LocalDateTime end = LocalDateTime::FromFields(2025, 1, 1);
    PrepareRun(pattern, *study, *form, start, end);
    RunFromTheForm(*study, *form);
    ASSERT_TRUE(study->IsRunComplete());
    const std::vector<Event> engine = pattern.Search(SettingsOf(pattern, window.Workspace().DefaultSettings(), start, end));
    // Two empty lists would compare as equal, so a real number of events is required first.
    EXPECT_GT(engine.size(), 20u);
    ExpectSameEvents(study->Model().Events(), engine);
    EXPECT_EQ(form->Grid()->model()->rowCount(), static_cast<int>(engine.size()));
}

// What each form shows, from its Parts: the settings and where they stand, the lists and their
// tabs, the columns before any layout, and the names a UI-automation client finds.
struct FormParts {
    // Serves as the test's name and finds the description the form is built from.
    const char* Stem;
    // Above the tabs (all of a plain form's rows), then the "Ephemeris" and "Natal Data" tabs.
    QStringList Rows;
    // Empty for a figure kind, and then the form must have no settings tabs at all.
    QStringList EphemerisRows;
    // Also tells the kinds apart: the column test treats a form with natal rows as an activation.
    QStringList NatalRows;
    // The object name of the aspect orb's box, which differs between the figure forms and the
    // activation forms.
    QString OrbBox;
    QStringList KindTabs;
    QStringList KindTabNames;
    // Header, control name and tab of each list, inner to natal.
    struct List {
        const char* Header;
        const char* Name;
        // Index from 0 among the tabs that hold the lists, not among the settings tabs.
        int Tab;
    };
    // In the order of the form's panes, because the test pairs the two by index.
    std::vector<List> Lists;
    // Named controls a UI-automation client does not find.
    QStringList Bare;
};

const QStringList FigureRows{"Study Name", "Location", "Zodiac", "Coord. Origin", "Ref. Plane",
                             "Start Date", "End Date", "Aspect Orb"};
// The rows of a figure form without "Study Name", which an activation form keeps above its tabs: 8
// rows become 1 and 7.
const QStringList ActivationEphemeris{"Location", "Zodiac", "Coord. Origin", "Ref. Plane", "Start Date", "End Date",
                                      "Aspect Orb"};
const QStringList ActivationNatal{"Natal Record", "Natal Date", "Natal Time", "Transit Orb"};
const std::vector<FormParts::List> FigureLists{{"Inner Bodies", "InnerSelectableBodiesListBox", 0},
                                               {"Middle Bodies", "MiddleSelectableBodiesListBox", 0},
                                               {"Outer Bodies", "OuterSelectableBodiesListBox", 1}};
// The control names carry an extra "Bodies" compared with those of the figure forms, so the two
// tables cannot share their entries.
const std::vector<FormParts::List> ActivationLists{{"Inner Bodies", "InnerBodiesSelectableBodiesListBox", 0},
                                                   {"Middle Bodies", "MiddleBodiesSelectableBodiesListBox", 0},
                                                   {"Outer Bodies", "OuterBodiesSelectableBodiesListBox", 1},
                                                   {"Natal Bodies", "NatalBodiesSelectableBodiesListBox", 1}};
const QStringList FigureTabs{"Inner & Middle Bodies", "Outer Bodies"};
const QStringList FigureTabNames{"InnerAndMiddleBodiesTabItem", "OuterBodiesTabItem"};
const QStringList ActivationTabs{"Inner & Middle Bodies", "Outer & Natal Bodies"};
const QStringList ActivationTabNames{"BodiesTabItem", "OuterNatalBodiesTabItem"};
// Handed to three of the four figure kinds; "GrandTrines" passes an empty list, so all of its
// controls must have an accessible name.
const QStringList BareFigureParts{"PatternOrbNumericTextBox", "InnerAndMiddleBodiesTabItem", "OuterBodiesTabItem",
                                  "EventFilterEditor", "EventsDataGrid"};

FormParts Figure(const char* stem, QStringList bare)
{
    // The two empty lists are the "Ephemeris" and "Natal Data" rows, which a figure form does not
    // have.
    return {stem, FigureRows, {}, {}, "PatternOrbNumericTextBox", FigureTabs, FigureTabNames, FigureLists, std::move(bare)};
}

FormParts Activation(const char* stem)
{
    // The empty list at the end means that no control may lack its accessible name.
    return {stem, {"Study Name"}, ActivationEphemeris, ActivationNatal, "AspectOrbNumericTextBox", ActivationTabs,
            ActivationTabNames, ActivationLists, {}};
}

// These rows copy the lists above while the program's static objects are set up, which happens in
// order of definition within a file. The table must therefore stay below them.
const FormParts Parts[] = {
    Figure("GrandTrines", {}),           Figure("Stelliums", BareFigureParts),
    Figure("TSquares", BareFigureParts), Figure("Yods", BareFigureParts),
    Activation("GrandTrineActivations"), Activation("StelliumActivations"),
    Activation("TSquareActivations"),    Activation("YodActivations"),
};

std::string PartsName(const testing::TestParamInfo<FormParts>& info) { return info.param.Stem; }
void PrintTo(const FormParts& parts, std::ostream* out) { *out << parts.Stem; }

// Keeps the order of the rows, so comparing the labels also checks where each setting stands.
QStringList LabelsOf(const std::vector<SettingRow>& rows)
{
    QStringList labels;
    for (const SettingRow& row : rows)
        labels.append(row.Label);
    return labels;
}

// Undoes the doubling Qt needs to show a literal "&" in a tab: "Outer && Natal Bodies" comes back
// as "Outer & Natal Bodies".
QString TabText(const QTabWidget& tabs, int tab)
{
    return tabs.tabText(tab).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

class PatternFormPartsTest : public testing::TestWithParam<FormParts> {
protected:
    // The form is shown before a study is bound to it. The layout test never binds one, so it sees
    // what the description alone produces.
    void SetUp() override
    {
        EnsurePool();
        description = StudyFormDescriptions::ByStem(QString::fromLatin1(GetParam().Stem));
        ASSERT_NE(description, nullptr);
        form.reset(StudyForms::Create(*description));
        // The size gives the layouts room to place the lists, whose positions are measured below.
        form->resize(1200, 760);
        form->show();
    }

    std::unique_ptr<KindStudyViewModel> NewStudy(ReferencePlane plane = ReferencePlane::Ecliptic, bool locked = false)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(description->ModelTypeName().toStdString(), "Study", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, plane, Local(2024, 1, 1), Local(2025, 1, 1));
        // The cast gives null for a figure study, which has no natal record to assign.
        if (auto* natal = dynamic_cast<NatalStudy*>(model.get()))
            natal->AssignNatalRecord(NatalRecord("Chart", Local(1990, 5, 6, 7, 8), "Europe/London", "London", 51.5, 0, 0));
        // A stored event makes the study locked, and it must be there before the view model is
        // made.
        if (locked)
            model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
        return StudyKindTable::CreateViewModel(std::move(model), recording.Bundle());
    }

    ViewsTestServices views;
    RecordingServices recording;
    const StudyFormDescription* description = nullptr;
    std::unique_ptr<StudyForm> form;
};

TEST_P(PatternFormPartsTest, ShowsItsSettingsAndListsWhereItsPartsPutThem)
{
    const FormParts& parts = GetParam();
    EXPECT_EQ(LabelsOf(description->SettingRows), parts.Rows);
    QTabWidget* settings = form->SettingsTabs();
    // The tabs must exist exactly when the table lists rows for them, so both a missing and a
    // surplus tab control fail.
    EXPECT_EQ(settings != nullptr, !parts.EphemerisRows.isEmpty());
    if (settings != nullptr) {
        ASSERT_EQ(settings->count(), 2);
        EXPECT_EQ(TabText(*settings, 0), "Ephemeris");
        EXPECT_EQ(settings->widget(0)->objectName(), "EphemerisSettingsTabItem");
        EXPECT_EQ(TabText(*settings, 1), "Natal Data");
        EXPECT_EQ(settings->widget(1)->objectName(), "NatalDataTabItem");
        EXPECT_EQ(LabelsOf(description->SettingTabs[0].Rows), parts.EphemerisRows);
        EXPECT_EQ(LabelsOf(description->SettingTabs[1].Rows), parts.NatalRows);
        // Checks the widgets and not just the description: each orb's box must really lie inside
        // its tab.
        EXPECT_TRUE(settings->widget(0)->isAncestorOf(form->Input(SettingKind::AspectOrb)));
        EXPECT_TRUE(settings->widget(1)->isAncestorOf(form->Input(SettingKind::TransitOrb)));
        EXPECT_EQ(settings->currentIndex(), 0);
    }
    EXPECT_EQ(form->Input(SettingKind::AspectOrb)->objectName(), parts.OrbBox);

    QTabWidget* lists = form->KindTabs();
    ASSERT_NE(lists, nullptr);
    ASSERT_EQ(lists->count(), parts.KindTabs.size());
    for (int tab = 0; tab < lists->count(); ++tab) {
        EXPECT_EQ(TabText(*lists, tab), parts.KindTabs[tab]);
        EXPECT_EQ(lists->widget(tab)->objectName(), parts.KindTabNames[tab]);
    }
    EXPECT_EQ(lists->currentIndex(), 0);
    // Fatal, because the loop below reads the panes by the index of the expected lists.
    ASSERT_EQ(form->Panes().size(), parts.Lists.size());
    for (std::size_t at = 0; at < parts.Lists.size(); ++at) {
        auto* box = qobject_cast<SelectableBodiesListBox*>(form->Panes()[at].Control);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Header(), parts.Lists[at].Header);
        EXPECT_EQ(box->objectName(), parts.Lists[at].Name);
        EXPECT_TRUE(lists->widget(parts.Lists[at].Tab)->isAncestorOf(box)) << parts.Lists[at].Name;
    }
    // The outer list of a figure fills its tab alone; the others share theirs, 15 px apart.
    const auto& first = form->Panes()[0].Control->geometry();
    const auto& second = form->Panes()[1].Control->geometry();
    // QRect::right() is the last pixel inside, hence the extra 1. A list at 0 with a width of 200
    // ends at 199; with the next at 215 the gap is 215 - 199 - 1 = 15. Both lists are on the first
    // tab, so their positions share one origin.
    EXPECT_EQ(second.left() - first.right() - 1, 15);

    // Visits all named widgets, because findChild below returns one match per name and would not
    // show a second widget of that name. The form itself, the layout button and Qt's internal
    // parts are left out.
    for (QWidget* named : form->findChildren<QWidget*>()) {
        const QString name = named->objectName();
        if (name.isEmpty() || name == description->RootName() || name == "DataGridLayoutMenuButtonControl" ||
            name.startsWith("qt_"))
            continue;
        if (parts.Bare.contains(name)) {
            EXPECT_TRUE(named->accessibleName().isEmpty()) << name.toStdString();
        }
    }
    // Tests both directions: a control listed in Bare must have no accessible name, and one not
    // listed must have one.
    for (const QString& name : QStringList{parts.OrbBox} + parts.KindTabNames + QStringList{"EventFilterEditor", "EventsDataGrid"}) {
        auto* named = form->findChild<QWidget*>(name);
        ASSERT_NE(named, nullptr) << name.toStdString();
        EXPECT_EQ(named->accessibleName().isEmpty(), parts.Bare.contains(name)) << name.toStdString();
    }
    // For the lists the accessible name must also be the object's name, not just any text.
    for (const FormParts::List& list : parts.Lists)
        EXPECT_EQ(form->findChild<QWidget*>(QString::fromLatin1(list.Name))->accessibleName(), list.Name);
}

TEST_P(PatternFormPartsTest, ShowsTheFiguresNamesSignsAndSeparationsFirstAndRelabelsMovedColumnsOnTheEquator)
{
    const bool activation = !GetParam().NatalRows.isEmpty();
    // The columns visible before any layout is applied: 10 for a figure and 12 once the natal body
    // and its sign are added.
    QStringList shown{"Date Time", "Body1", "Body1 Sign", "Separation Body(1-2)", "Body2", "Body2 Sign",
                      "Separation Body(2-3)", "Body3", "Body3 Sign", "Separation Body(3-1)"};
    if (activation)
        shown << "Natal Body" << "Natal Body Sign";
    auto study = NewStudy();
    form->SetDataContext(study.get());
    EventsDataGrid* grid = form->Grid();
    // An activation has 6 columns more than a figure, all counted here whether visible or not.
    ASSERT_EQ(grid->ColumnCount(), activation ? 29 : 23);
    QStringList visible;
    for (int column = 0; column < grid->ColumnCount(); ++column)
        if (grid->IsColumnVisible(column))
            visible.append(grid->ColumnHeader(column));
    EXPECT_EQ(visible, shown);

    // The angle columns by identifier, whatever their place, and their headers on each plane.
    struct Angle {
        const char* Identifier;
        const char* Ecliptic;
        const char* Equatorial;
    };
    // Each body's pair of metrics stands 7 places after the previous one's: 1 and 3, 8 and 10, 15
    // and 17, then 22 and 24 for the natal body.
    std::vector<Angle> angles{{"EventMetrics[1]", "Body1 Longitude", "Body1 Right Asc"},
                              {"EventMetrics[3]", "Body1 Latitude", "Body1 Declination"},
                              {"EventMetrics[8]", "Body2 Longitude", "Body2 Right Asc"},
                              {"EventMetrics[10]", "Body2 Latitude", "Body2 Declination"},
                              {"EventMetrics[15]", "Body3 Longitude", "Body3 Right Asc"},
                              {"EventMetrics[17]", "Body3 Latitude", "Body3 Declination"}};
    if (activation) {
        angles.push_back({"EventMetrics[22]", "Natal Body Longitude", "Natal Body Right Asc"});
        angles.push_back({"EventMetrics[24]", "Natal Body Latitude", "Natal Body Declination"});
    }
    // Headers as they are before the plane changes. The expected list below starts from this copy
    // and replaces the angle columns, so any other header that changes is found.
    QStringList others;
    for (int column = 0; column < grid->ColumnCount(); ++column)
        others.append(grid->ColumnHeader(column));
    // The user moves columns about, the first angle column to the end and the last to the front.
    const auto columnOf = [grid](const char* identifier) {
        // Gives the column's number and not its place on screen, or -1 when no column has the
        // identifier.
        for (int column = 0; column < grid->ColumnCount(); ++column)
            if (grid->ColumnIdentifier(column) == QLatin1String(identifier))
                return column;
        return -1;
    };
    // Display places count from 0, so the last of 23 columns is 22 and the last of 29 is 28.
    grid->SetDisplayIndex(columnOf(angles.front().Identifier), grid->ColumnCount() - 1);
    grid->SetDisplayIndex(columnOf(angles.back().Identifier), 1);
    // The angle columns start out hidden. Showing this one lets the test cover a moved column that
    // is visible as well as hidden ones.
    grid->SetColumnVisible(columnOf(angles.back().Identifier), true);

    auto* plane = form->ReferencePlaneDropdown();
    ASSERT_NE(plane, nullptr);
    // Goes to the equatorial plane first and then back, since the study starts on the ecliptic and
    // the headers must change in both directions.
    for (const auto& [choice, equatorial] : {std::pair{1, true}, std::pair{0, false}}) {
        emit plane->activated(choice);
        ASSERT_EQ(study->ReferencePlane(), equatorial ? ReferencePlane::Equatorial : ReferencePlane::Ecliptic);
        // Indexed by the column numbers taken before the moves, so this also requires that moving
        // a column changes its place on screen and not its number.
        QStringList expected = others;
        for (const Angle& angle : angles) {
            const int column = columnOf(angle.Identifier);
            EXPECT_EQ(grid->ColumnHeader(column), equatorial ? angle.Equatorial : angle.Ecliptic) << angle.Identifier;
            expected[column] = equatorial ? angle.Equatorial : angle.Ecliptic;
        }
        // Covers all the columns, so a relabelling that goes by screen position and hits the wrong
        // one is caught.
        for (int column = 0; column < grid->ColumnCount(); ++column)
            EXPECT_EQ(grid->ColumnHeader(column), expected[column]) << column;
    }
}

// A locked study: its name still takes edits and both tab controls still switch; its orbs,
// natal data and lists take none.
TEST_P(PatternFormPartsTest, ALockedStudyKeepsItsNameAndTabsAndLocksTheRest)
{
    auto study = NewStudy(ReferencePlane::Ecliptic, true);
    ASSERT_TRUE(study->IsLocked());
    form->SetDataContext(study.get());
    EXPECT_TRUE(form->StudyNameTextBox()->isEnabled());
    // The key is added behind the existing text, so "Study" becomes "Study!" and reaches the study
    // without Return being pressed.
    QTest::keyClicks(form->StudyNameTextBox(), QStringLiteral("!"));
    EXPECT_EQ(study->Name(), "Study!");
    // A figure form gives null for its settings tabs, which the loop passes over.
    for (QTabWidget* tabs : {form->SettingsTabs(), form->KindTabs()}) {
        if (tabs == nullptr)
            continue;
        EXPECT_TRUE(tabs->isEnabled());
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 1);
    }
    EXPECT_FALSE(form->Input(SettingKind::AspectOrb)->isEnabled());
    // Null on a figure form, and the natal inputs are then skipped along with it.
    if (QWidget* transit = form->Input(SettingKind::TransitOrb)) {
        EXPECT_FALSE(transit->isEnabled());
        EXPECT_FALSE(form->Input(SettingKind::NatalTime)->isEnabled());
        // The date picker and the record's drop-down are asked for their own locked state, while
        // the orbs and the time box are expected to be disabled.
        EXPECT_TRUE(form->InputAs<DateBoxPicker>(SettingKind::NatalDate)->IsLocked());
        EXPECT_TRUE(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->IsLocked());
    }
    for (const StudyForm::BuiltPane& pane : form->Panes())
        EXPECT_TRUE(qobject_cast<SelectableBodiesListBox*>(pane.Control)->IsLocked()) << pane.Pane->Header.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EightKinds, PatternFormPartsTest, testing::ValuesIn(Parts), PartsName);

}  // namespace
}  // namespace orbalt::test
