/*
 * Renders study forms to PNG files, one parameterised test per table row. A row names a study kind
 * and the inputs it needs; the test opens that kind through its menu action, fills the study's
 * view model, runs it where the command allows, and grabs the whole window once per theme and once
 * more per further tab. Its checks cover the steps on the way and the saving of each image, not
 * what the image shows.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <QTest>

#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyForms.h"
#include "Views/GeneratorStudyViewBase.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/StudyDataTemplateSelector.h"
#include "viewmodels/KindStudyViewModel.h"
#include "app/AppTestSupport.h"
#include "controls/Styles/ThemeManager.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {
namespace {

// Some rows fill this by position and others by name, so the field order matters to both: a field
// inserted in the middle shifts the positional rows, and named ones must follow the declaration
// order. {"SolarEclipseActivations", {0}, {}, {}, {90.0, 270.0}, 0.0, 7.0} sets Inner, Outer,
// Transiting, Aspects, Hotspot and TransitOrb.
struct ShotCase {
    // Serves as the start of the menu action's object name, as part of the image names and as the
    // test's name, so it must be unique and hold only letters, digits or underscores.
    const char* Stem;
    // Bodies ticked by number: the single, inner or natal-only list, the outer one, the
    // transiting one beside inner and outer lists, and the middle and natal ones of the kinds
    // that have them.
    std::vector<int> Inner = {};
    std::vector<int> Outer = {};
    std::vector<int> Transiting = {};
    // A row's own list replaces these three angles instead of extending them; an explicit {}
    // leaves none to add.
    std::vector<double> Aspects = {0.0, 90.0, 180.0};
    // Counted in degrees from 0° Aries: 19° Aries is 19.0, and 5° Libra is 180 + 5 = 185.0.
    double Hotspot = 290.0;
    // The transit orb where the kind has one; 0 keeps the new study's.
    double TransitOrb = 0.0;
    // The run ends on June 30 of this year; a planet's whole cycle needs more than a year.
    int EndYear = 2024;
    std::vector<int> Middle = {};
    std::vector<int> Natal = {};
};

// The eclipse kinds' angles and orbs find the eclipses of the first half of 2024 (the solar
// one of April 8 at 19° Aries, the lunar one of March 25 at 5° Libra) against the default
// natal Sun.
const ShotCase Shots[] = {
    {"MundaneStations", {2, 3, 4}, {}},   {"NodalTransits", {1, 2}, {}},      {"LatitudeExtrema", {1, 2}, {}},
    {"SpeedExtrema", {1, 2}, {}},         {"SolarLimitTransits", {1}, {}},    {"HeliacalPhenomenon", {2, 3}, {}},
    {"MaximumElongations", {2, 3}, {}},   {"MundaneAspects", {1}, {0, 2}},    {"AspectHotspots", {1}, {0}},
    {"LunarPhases", {}, {}},
    {.Stem = "SignIngresses", .Inner = {0, 1, 2}},
    {.Stem = "HotspotTransits", .Inner = {0, 2}},
    {.Stem = "StationHotspots", .Inner = {2, 3}, .Hotspot = 27.0},
    {.Stem = "MundaneArcs", .Inner = {0, 2}},
    {.Stem = "RetrogradeCycles", .Inner = {2, 3}},
    {.Stem = "InferiorPlanetaryCycles", .Inner = {2, 3}, .EndYear = 2025},
    {.Stem = "SuperiorPlanetaryCycles", .Inner = {4, 9}, .EndYear = 2025},
    {.Stem = "GrandTrines", .Inner = {1}, .Outer = {5, 6, 7, 8, 9}, .Middle = {0, 2, 3, 4}},
    {.Stem = "Stelliums", .Inner = {1}, .Outer = {2, 3, 4}, .Middle = {0, 2, 3}},
    {.Stem = "TSquares", .Inner = {1}, .Outer = {5, 6, 7, 8, 9}, .Middle = {0, 2, 3, 4}},
    {.Stem = "Yods", .Inner = {1}, .Outer = {5, 6, 7, 8, 9}, .Middle = {0, 2, 3, 4}},
    {.Stem = "GrandTrineActivations", .Inner = {1}, .Outer = {5, 6, 7, 8, 9}, .Middle = {0, 2, 3, 4}, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "StelliumActivations", .Inner = {1}, .Outer = {2, 3, 4}, .Middle = {0, 2, 3}, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "TSquareActivations", .Inner = {1}, .Outer = {5, 6, 7, 8, 9}, .Middle = {0, 2, 3, 4}, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "YodActivations", .Inner = {1}, .Outer = {5, 6, 7, 8, 9}, .Middle = {0, 2, 3, 4}, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"SolarEclipses", {}, {}},
    {"LunarEclipses", {}, {}},
    {"SolarEclipseHotspots", {}, {}, {}, {}, 19.0},
    {"LunarEclipseHotspots", {}, {}, {}, {}, 185.0},
    {"SolarEclipseActivations", {0}, {}, {}, {90.0, 270.0}, 0.0, 7.0},
    {"LunarEclipseActivations", {0}, {}, {}, {90.0}, 0.0, 8.0},
    {"MundaneParallels", {0, 2}, {1, 3}},
    {"BalancedParallels", {0, 2}, {1, 3}},
    {"MidpointParallels", {1}, {0}, {2, 3, 4}},
    {.Stem = "TransitingAspects", .Inner = {0, 2}, .TransitOrb = 1.0, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "TransitingParallels", .Inner = {0}, .Natal = {0, 1, 2, 3}},
    {.Stem = "StationActivations", .Inner = {2, 4, 9}, .TransitOrb = 8.0, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "HouseIngresses", .Inner = {0, 2}},
    {.Stem = "AspectActivations", .Inner = {1}, .Outer = {0}, .Aspects = {0.0, 180.0}, .TransitOrb = 3.0,
     .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "ConjunctionActivations", .Inner = {1}, .Outer = {0}, .Aspects = {0.0, 90.0, 180.0, 270.0},
     .TransitOrb = 3.0, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "ParallelActivations", .Inner = {1}, .Outer = {0}, .TransitOrb = 1.0, .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.Stem = "TransitingMidpointParallels", .Inner = {1}, .Outer = {0}, .TransitOrb = 3.0,
     .Natal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

std::string ShotName(const testing::TestParamInfo<ShotCase>& info) { return info.param.Stem; }
// GoogleTest finds this overload by argument lookup and prints the stem for a failing case, not
// the raw bytes of the struct.
void PrintTo(const ShotCase& shot, std::ostream* out) { *out << shot.Stem; }

// Matches by body number, not by row, and only ever ticks: rows already selected stay so, and a
// number the list lacks is passed over silently. A null list stands for a kind without that role.
void TickBodies(BodySelectionList* list, const std::vector<int>& numbers)
{
    if (list == nullptr)
        return;
    for (int number : numbers)
        for (int row = 0; row < list->Count(); ++row)
            if (list->BodyAt(row).Nbr() == number)
                list->SetSelected(row, true);
}

// For looking at, not for comparing: each form with a run's events in the real main window
// at its minimum size, in both themes, when ORBALT_SCREENSHOT_DIR names a folder.
class StudyFormScreenshotsTest : public MainWindowFormFixture, public testing::TestWithParam<ShotCase> {
protected:
    // Runs after a skipped or aborted test body too, so StopApp must cope with an app that was
    // never started.
    void TearDown() override { StopApp(); }
};

TEST_P(StudyFormScreenshotsTest, TheFormInTheMainWindowAtItsMinimumSize)
{
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    // Leaving before StartApp spares ordinary test runs the cost of building the main window.
    if (folder.isEmpty())
        GTEST_SKIP() << "ORBALT_SCREENSHOT_DIR is not set";
    StartApp();
    // A fatal assertion inside StartApp returns only from StartApp, so the test has to stop itself
    // here before it uses the window.
    ASSERT_FALSE(HasFatalFailure());
    MainWindow* window = window_;
    window->resize(MainWindow::MinimumWidth, MainWindow::MinimumHeight);

    const ShotCase& shot = GetParam();
    auto* action = window->findChild<QAction*>(QString::fromLatin1(shot.Stem) + QStringLiteral("MenuItem"));
    ASSERT_NE(action, nullptr);
    // Must come before the lookup below, which takes the workspace's selected study to be the one
    // this action opened.
    action->trigger();
    auto* study = dynamic_cast<KindStudyViewModel*>(app_->MainViewModel()->WorkspaceViewModel()->SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    study->SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1));
    study->SetEndDateTime(LocalDateTime::FromFields(shot.EndYear, 6, 30));
    // Taken by position, not by role, because Inner serves whichever list comes first: single,
    // inner or natal-only.
    std::vector<BodySelectionList*> lists = study->BodyLists();
    TickBodies(lists.empty() ? nullptr : lists[0], shot.Inner);
    TickBodies(study->BodyList(BodyListRole::Middle), shot.Middle);
    TickBodies(study->BodyList(BodyListRole::Outer), shot.Outer);
    TickBodies(study->BodyList(BodyListRole::Natal), shot.Natal);
    TickBodies(study->BodyList(BodyListRole::Transiting), shot.Transiting);
    // A null list means the kind has no such setting, so the row's default angles do no harm
    // there; the hotspots, arcs and types below work alike.
    if (DegreeListModel* aspects = study->Aspects())
        for (double angle : shot.Aspects)
            aspects->Add(angle);
    if (DegreeListModel* hotspots = study->HotspotDegrees())
        hotspots->Add(shot.Hotspot);
    if (DegreeListModel* arcs = study->Arcs())
        for (double arc : {30.0, 45.0})
            arcs->Add(arc);
    if (shot.TransitOrb > 0.0)
        study->SetTransitOrb(shot.TransitOrb);
    if (TypeSelectionList* types = study->TypeSelections())
        for (int row = 0; row < types->Count(); ++row)
            types->SetSelected(row, true);
    // If the command refuses to run, the test goes on and the images show the form without a run's
    // events.
    if (study->GenerateEventsCmd()->CanExecute({}))
        Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));

    // Every tab of the kind's lists and of its settings, for what stands behind the first one.
    auto* form = window->ContentArea()->findChild<StudyForm*>();
    ASSERT_NE(form, nullptr);
    // Pairs each tab control the form has with the word that marks its images, so that the two
    // sets cannot overwrite each other.
    std::vector<std::pair<QTabWidget*, const char*>> tabControls;
    if (form->KindTabs() != nullptr)
        tabControls.emplace_back(form->KindTabs(), "tab");
    if (form->SettingsTabs() != nullptr)
        tabControls.emplace_back(form->SettingsTabs(), "settings");
    for (const auto& [variant, name] : {std::pair{ThemeVariant::Dark, "dark"}, std::pair{ThemeVariant::Light, "light"}}) {
        ThemeManager::Instance().Apply(variant);
        const auto save = [&](const QString& suffix) {
            // Keeps the event loop turning so that theme, layout and tab changes are painted
            // before the grab.
            QTest::qWait(300);
            const QString file = QStringLiteral("%1/window-%2-%3%4.png")
                                     .arg(folder, QString::fromLatin1(shot.Stem), QString::fromLatin1(name), suffix);
            // A failed save, for instance into a folder that doesn't exist, is reported without
            // ending the test, so the remaining images are still tried.
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        };
        save(QString());
        for (const auto& [tabs, label] : tabControls) {
            // Starts at 1 because the image without a suffix already shows the first tab; index 1
            // is saved as "-tab2" or "-settings2".
            for (int tab = 1; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                save(QStringLiteral("-%1%2").arg(QString::fromLatin1(label)).arg(tab + 1));
            }
            // Back to the first tab, so that the other control's images and the next theme's first
            // one start from the same view.
            tabs->setCurrentIndex(0);
        }
    }
    // The theme manager is a shared instance, so its theme outlasts this test; ending on Light
    // doesn't depend on the loop's order.
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

INSTANTIATE_TEST_SUITE_P(DescribedKinds, StudyFormScreenshotsTest, testing::ValuesIn(Shots), ShotName);

}  // namespace
}  // namespace orbalt::test
