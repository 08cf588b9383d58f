/*
 * Runs the same set of form tests once per row of Cases, driving each study form through its own
 * widgets and comparing the form with the study behind it. The fixture's SetUp makes a study from
 * the kind's description, gets the form from the template selector, shows it and binds the two. A
 * test that needs events calls PrepareRun and then RunFromTheForm, because the run takes its
 * range, bodies, angles and phase from what PrepareRun typed and ticked. The other tests work on
 * the freshly bound form and look at columns, event types, the dirty flag and keyboard focus.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/SelectableBodiesListBox.h"
#include "controls/Styles/ThemeManager.h"
#include "viewmodels/KindStudyViewModel.h"
#include "controls/PresetsFlyoutMenu.h"
#include "Views/Controls/EventFilterEditor.h"
#include "Views/DataGridLayoutMenuButton.h"
#include "Views/EventsDataGrid.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/NumericDataGrid.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/Forms/StudyForm.h"
#include "Views/ViewsTestServices.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyTestSupport.h"
#include "support/HangGuard.h"

namespace orbalt::test {
namespace {

// A short run of each kind that finds events: the range, the bodies ticked in the form's
// lists, and the kind's angles.
struct RunCase {
    // Looks up the description in SetUp and also ends the test's name, so it must be unique among
    // the cases and hold only letters, digits and underscores.
    const char* Stem;
    LocalDateTime Start;
    LocalDateTime End;
    // Body numbers as Nbr() gives them, not rows of the list. They go to the first body list of
    // the form; Outer goes to the second.
    std::vector<int> InnerOrSingle;
    std::vector<int> Outer;
    // Typed into the form and then compared exactly with the study's values, so the order here is
    // the order the study must hold.
    std::vector<double> Aspects;
    std::vector<double> Hotspots;
    // The moon-phase row ticked (New Moon is row 0).
    int PhaseRow = -1;
};

LocalDateTime Day(int year, int month, int day) { return LocalDateTime::FromFields(year, month, day); }

// The fields are filled by position. A row that stops before the last field keeps PhaseRow at -1,
// so only LunarPhases ticks a phase. Each range must be long enough to hold at least one event of
// its kind, since the run test requires a grid that is not empty.
const RunCase Cases[] = {
    {"MundaneStations", Day(2024, 3, 25), Day(2024, 4, 10), {2}, {}, {}, {}},
    {"NodalTransits", Day(2024, 1, 1), Day(2024, 1, 20), {1}, {}, {}, {}},
    {"LatitudeExtrema", Day(2024, 1, 1), Day(2024, 1, 20), {1}, {}, {}, {}},
    {"SpeedExtrema", Day(2024, 1, 1), Day(2024, 1, 20), {1}, {}, {}, {}},
    {"SolarLimitTransits", Day(2024, 1, 1), Day(2024, 1, 31), {1}, {}, {}, {}},
    {"HeliacalPhenomenon", Day(2024, 1, 1), Day(2024, 4, 1), {2}, {}, {}, {}},
    {"MaximumElongations", Day(2024, 1, 1), Day(2024, 2, 1), {2}, {}, {}, {}},
    {"MundaneAspects", Day(2024, 1, 1), Day(2024, 1, 31), {1}, {0}, {0.0}, {}},
    {"AspectHotspots", Day(2024, 1, 1), Day(2024, 1, 31), {1}, {0}, {0.0}, {290.0}},
    {"LunarPhases", Day(2024, 1, 1), Day(2024, 1, 31), {}, {}, {}, {}, 0},
};

std::string CaseName(const testing::TestParamInfo<RunCase>& info) { return info.param.Stem; }
// GoogleTest finds this by argument lookup and prints the stem for a case; without it a failure
// would show the struct as raw bytes.
void PrintTo(const RunCase& run, std::ostream* out) { *out << run.Stem; }

// Ticks the listed bodies the way a click on their check boxes does.
void TickBodies(SelectableBodiesListBox* box, const std::vector<int>& numbers)
{
    // A failed ASSERT leaves only this function. The test is marked as failed, but PrepareRun goes
    // on with its next step.
    ASSERT_NE(box, nullptr);
    auto* list = qobject_cast<BodySelectionList*>(box->ItemsSource());
    ASSERT_NE(list, nullptr);
    // Bodies are looked up in the source list and ticked in the view's model under the same row
    // number, so both must keep the same order. A number that no row has ticks nothing and reports
    // nothing here.
    QAbstractItemModel* shown = box->List()->model();
    for (int number : numbers)
        for (int row = 0; row < list->Count(); ++row)
            if (list->BodyAt(row).Nbr() == number)
                shown->setData(shown->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// Holds one study and its form for one case. The ASSERTs in SetUp matter to every test: after a
// fatal failure there GoogleTest skips the test body, so the bodies use study, description and
// form without checking them again.
class StudyFormsTest : public testing::TestWithParam<RunCase> {
protected:
    void SetUp() override
    {
        EnsurePool();
        description = StudyFormDescriptions::ByStem(QString::fromLatin1(GetParam().Stem));
        ASSERT_NE(description, nullptr);
        // The defaults are set before the study is created. Their one-day range differs from the
        // range of every case, so the dates checked in PrepareRun can only match if the typing
        // reached the study.
        workspace.Defaults.Location = NewYork();
        workspace.Defaults.StartDateTime = Day(2024, 1, 1);
        workspace.Defaults.EndDateTime = Day(2024, 1, 2);
        catalogue = std::make_unique<NewStudyCommandManager>(workspace, std::make_shared<TestDefaultPresets>(),
                                                             recording.Bundle());
        study = catalogue->CreateStudy(description->ModelTypeName());
        ASSERT_NE(study, nullptr);
        ASSERT_TRUE(selector.Build(description->Stem) == nullptr);
        StudyForms::Register(selector);
        // The cast is unchecked, so the builder registered under this type name must return a
        // StudyForm. The fixture owns the form from here on.
        form.reset(static_cast<StudyForm*>(selector.Build(description->ModelTypeName())));
        ASSERT_NE(form, nullptr);
        form->resize(1200, 760);
        form->show();
        form->SetDataContext(study);
    }

    // Sets the case's range, bodies, angles, orb and phase through the form's widgets.
    void PrepareRun()
    {
        const RunCase& run = GetParam();
        EXPECT_EQ(form->objectName(), description->RootName());
        EXPECT_EQ(form->LayoutKey(), study->LayoutKey());
        // The start is typed first and can pass the old end for a moment: MundaneStations sets 25
        // March while the end is still 2 January. That is why the study's dates are read only
        // after both boxes are filled.
        TypeDate(form->StartDateBoxPicker(), run.Start);
        TypeDate(form->EndDateBoxPicker(), run.End);
        ASSERT_EQ(study->StartDateTime(), run.Start);
        ASSERT_EQ(study->EndDateTime(), run.End);

        // value() gives a null pointer when the form has fewer lists than the case needs, and
        // TickBodies reports that as a failure instead of reading past the end. MundaneAspects
        // ticks body 1 in the first list and body 0 in the second.
        const auto bodyLists = form->findChildren<SelectableBodiesListBox*>();
        if (!run.InnerOrSingle.empty())
            TickBodies(bodyLists.value(0), run.InnerOrSingle);
        if (!run.Outer.empty())
            TickBodies(bodyLists.value(1), run.Outer);
        TypeAngles(QStringLiteral("AspectsNumericDataGrid"), run.Aspects);
        // With no angles in the case an empty vector is compared with an empty one, so Aspects()
        // is not called for a kind that may have no such list. The hotspots below work the same
        // way.
        ASSERT_EQ(run.Aspects.empty() ? std::vector<double>{} : study->Aspects()->Values(), run.Aspects);
        TypeAngles(QStringLiteral("HotspotsNumericDataGrid"), run.Hotspots);
        ASSERT_EQ(run.Hotspots.empty() ? std::vector<double>{} : study->HotspotDegrees()->Values(), run.Hotspots);
        // Kinds without an orb box skip this step. Setting a line edit's text from code does not
        // send textEdited as typing does, so the signal is sent by hand before Enter.
        if (auto* orb = form->findChild<NumericTextBox*>(QStringLiteral("TransitOrbNumericTextBox"))) {
            orb->setText(QStringLiteral("2"));
            emit orb->textEdited(QStringLiteral("2"));
            QTest::keyClick(orb, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(study->TransitOrb(), 2.0);
        }
        if (run.PhaseRow >= 0) {
            auto* phases = form->findChild<SelectableTypesListBox*>();
            ASSERT_NE(phases, nullptr);
            QAbstractItemModel* shown = phases->List()->model();
            shown->setData(shown->index(run.PhaseRow, 0), Qt::Checked, Qt::CheckStateRole);
        }
    }

    // Types the date into the box in its short date format and presses Enter.
    static void TypeDate(DateBoxPicker* box, const LocalDateTime& date)
    {
        // Selecting the old text first makes the typed keys replace it; otherwise the new date
        // would be inserted into the old one.
        QLineEdit* text = box->TextBox();
        text->selectAll();
        QTest::keyClicks(text, QDate(date.Year(), date.Month(), date.Day()).toString(box->ShortDateFormat()));
        QTest::keyClick(text, Qt::Key_Return);
    }

    // Types each angle into the list's entry box, Enter after each.
    void TypeAngles(const QString& listName, const std::vector<double>& angles)
    {
        // Returning before the lookup lets PrepareRun call this for forms that have no such list;
        // only a case with angles demands it.
        if (angles.empty())
            return;
        auto* list = form->findChild<NumericDataGrid*>(listName);
        ASSERT_NE(list, nullptr) << listName.toStdString();
        for (double angle : angles) {
            // QString::number writes whole values without decimals, so 290.0 is typed as "290" and
            // 0.0 as "0".
            QTest::keyClicks(list->EntryBox(), QString::number(angle));
            QTest::keyClick(list->EntryBox(), Qt::Key_Return);
        }
    }

    // Runs through the Run button and waits for the run's end.
    void RunFromTheForm()
    {
        bool stopped = false;
        // Connected before the click, so a run that stops quickly is not missed. The form is the
        // context object, so the connection ends with it.
        QObject::connect(study, &GeneratorStudyViewModel::EventGenerationStopped, form.get(), [&] { stopped = true; });
        // A click on a disabled button starts nothing, and the wait below would then last until
        // its guard gave up.
        ASSERT_TRUE(form->RunButton()->isEnabled());
        QTest::mouseClick(form->RunButton(), Qt::LeftButton);
        test::WaitOrAbort([&stopped] { return stopped; }, "the run to stop", 50);
    }

    // Members are destroyed in reverse order, so the form goes first, while the catalogue, the
    // workspace and the services are still there.
    ViewsTestServices services;
    RecordingServices recording;
    TestWorkspace workspace;
    std::unique_ptr<NewStudyCommandManager> catalogue;
    // Borrowed from the catalogue's CreateStudy; the fixture does not delete it.
    KindStudyViewModel* study = nullptr;
    const StudyFormDescription* description = nullptr;
    StudyDataTemplateSelector selector;
    std::unique_ptr<StudyForm> form;
};

TEST_P(StudyFormsTest, ARunStartedFromTheFormFillsTheGridWithTheStudysEvents)
{
    PrepareRun();
    RunFromTheForm();
    // On failure the recorded status messages are printed, joined by "|", as a hint to why the run
    // did not complete.
    ASSERT_TRUE(study->IsRunComplete()) << recording.Statuses->join(u'|').toStdString();
    EventsTableModel* events = study->Events();
    ASSERT_GT(events->rowCount(), 0);
    EventsDataGrid* grid = form->Grid();
    ASSERT_EQ(grid->model()->rowCount(), events->rowCount());
    // Each cell of the first row is compared with the text the events model gives for that
    // column's identifier, so the check holds whatever order the columns have.
    for (int column = 0; column < grid->ColumnCount(); ++column)
        EXPECT_EQ(grid->model()->index(0, column).data().toString(),
                  EventsTableModel::CellText(*events->EventAt(0), grid->ColumnIdentifier(column)))
            << grid->ColumnIdentifier(column).toStdString();
    // A completed run takes the Run button away and makes the export available.
    EXPECT_TRUE(form->RunButton()->isHidden());
    EXPECT_TRUE(form->ExportButton()->isEnabled());
}

TEST_P(StudyFormsTest, ShowsTheKindsColumnsAndRelabelsThemWithThePlane)
{
    EventsDataGrid* grid = form->Grid();
    const std::vector<StudyFormColumn> columns = description->Columns();
    ASSERT_EQ(grid->ColumnCount(), static_cast<int>(columns.size()));
    const ReferencePlane plane = study->ReferencePlane();
    for (int column = 0; column < grid->ColumnCount(); ++column) {
        const StudyFormColumn& described = columns[static_cast<std::size_t>(column)];
        EXPECT_EQ(grid->ColumnIdentifier(column), described.Identifier);
        EXPECT_EQ(grid->ColumnHeader(column), described.HeaderOn(plane));
    }
    // Kinds without this setting must offer no drop-down and stay on the equatorial plane. For
    // them the test ends here, as there is nothing to switch.
    if (!description->HasSetting(SettingKind::ReferencePlane)) {
        EXPECT_EQ(form->ReferencePlaneDropdown(), nullptr);
        EXPECT_EQ(plane, ReferencePlane::Equatorial);
        return;
    }
    // Switches to whichever plane is not set, so the relabelling is tested whatever the default
    // is. The expected headers then come from the same descriptions, read for the new plane.
    study->SetReferencePlane(plane == ReferencePlane::Ecliptic ? ReferencePlane::Equatorial : ReferencePlane::Ecliptic);
    for (int column = 0; column < grid->ColumnCount(); ++column)
        EXPECT_EQ(grid->ColumnHeader(column),
                  columns[static_cast<std::size_t>(column)].HeaderOn(study->ReferencePlane()));
    EXPECT_FALSE(study->IsLocked());
}

TEST_P(StudyFormsTest, TheEventTypeChoicesAreTheStudysAndLoadingMarksNothingDirty)
{
    auto* dropdown = form->findChild<Dropdown*>(QStringLiteral("EventTypeDropdown"));
    // The drop-down must exist exactly when the study has event types to choose from.
    EXPECT_EQ(dropdown != nullptr, !study->EventTypeItems().empty());
    // Cleared after SetUp's own binding, so a dirty flag found below can only come from showing
    // the study again.
    study->SetIsDirty(false);
    // Showing the study again, as the main window does when it comes back to it.
    form->SetDataContext(nullptr);
    form->SetDataContext(study);
    EXPECT_FALSE(study->IsDirty());
    if (dropdown == nullptr)
        return;
    ASSERT_EQ(dropdown->count(), static_cast<int>(study->EventTypeItems().size()));
    for (int row = 0; row < dropdown->count(); ++row)
        EXPECT_EQ(dropdown->itemText(row), study->EventTypeItems()[static_cast<std::size_t>(row)].Name);
    EXPECT_EQ(dropdown->Text(), study->EventTypeName());
    // These controls are found by object name, but must not carry an accessible name.
    for (const QString& bare : description->WithoutAutomationId) {
        auto* named = form->findChild<QWidget*>(bare);
        ASSERT_NE(named, nullptr) << bare.toStdString();
        EXPECT_TRUE(named->accessibleName().isEmpty()) << bare.toStdString();
    }
}

// The form's part a control belongs to, top to bottom: 0 the settings, 1 the kind's lists,
// 2 the filter, 3 the run bar, 4 the grid; -1 none of them.
int PartOf(const StudyForm& form, const QWidget* control)
{
    // Counts the control itself and anything nested in the part, so focus on an inner line edit
    // still belongs to its box. A part the form does not have is null and never matches.
    const auto within = [control](const QWidget* part) {
        return part != nullptr && (part == control || part->isAncestorOf(control));
    };
    for (const StudyForm::BuiltRow& row : form.Rows())
        if (within(row.Input))
            return 0;
    // Only the tab headers are tested here; the inputs on the pages were already matched through
    // Rows().
    if (form.SettingsTabs() != nullptr && within(form.SettingsTabs()->tabBar()))
        return 0;
    // Here the whole tab control counts, headers and pages alike. Panes are also tried one by one
    // below, which covers a form that has no tab control for them.
    if (within(form.KindTabs()))
        return 1;
    for (const StudyForm::BuiltPane& pane : form.Panes())
        if (within(pane.Control))
            return 1;
    // The casts give the list one element type, which a loop over a braced list needs.
    for (const QWidget* part : {static_cast<QWidget*>(form.FilterEditor()), static_cast<QWidget*>(form.CompileButton()),
                                static_cast<QWidget*>(form.FilterScriptPresetsMenu())})
        if (within(part))
            return 2;
    for (const QWidget* part : {static_cast<QWidget*>(form.RunButton()), static_cast<QWidget*>(form.CancelButton()),
                                static_cast<QWidget*>(form.FindDateBoxPicker()), static_cast<QWidget*>(form.FindButton()),
                                static_cast<QWidget*>(form.ExportButton()), static_cast<QWidget*>(form.UnlockButton())})
        if (within(part))
            return 3;
    if (within(form.Grid()) || within(form.LayoutButton()))
        return 4;
    return -1;
}

// Tab walks the form from top to bottom (the settings, the kind's lists, the filter, the run
// bar, the grid), leaves every list and the grid, and comes round; Shift+Tab walks it back.
TEST_P(StudyFormsTest, TabWalksTheFormFromTopToBottomAndShiftTabBack)
{
    // Qt reports a focus widget only while one of the program's windows is active, so the form is
    // activated and exposed before the walk begins.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QWidget* first = form->FirstInput();
    ASSERT_EQ(first, form->StudyNameTextBox());
    first->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> walk;
    std::vector<int> parts;
    // The empty check lets the walk start while the first input still has the focus. It then ends
    // when Tab returns there, or after 60 presses, in which case the ASSERT below fails.
    for (int presses = 0; presses < 60 && (walk.empty() || QApplication::focusWidget() != first); ++presses) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        walk.push_back(focused);
        parts.push_back(PartOf(*form, focused));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), first) << "Tab never came round: the focus is trapped";
    // Sorted and starting at 0 also rules out -1: a control that belongs to no part would break
    // the order wherever it stood.
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()) && parts.front() == 0)
        << testing::PrintToString(parts);
    for (int part = 0; part <= 4; ++part) {
        // The lists are expected only when the form has panes, and the run bar only when Run is
        // enabled, as Tab passes over disabled buttons.
        if ((part != 1 || !form->Panes().empty()) && (part != 3 || form->RunButton()->isEnabled())) {
            EXPECT_NE(std::find(parts.begin(), parts.end(), part), parts.end()) << part;
        }
    }
    // A pane on a tab page not shown waits for its tab header (the arrow keys choose it).
    for (const StudyForm::BuiltPane& pane : form->Panes())
        EXPECT_TRUE(!pane.Control->isVisible() || std::any_of(walk.begin(), walk.end(), [&pane](QWidget* control) {
            return pane.Control == control || pane.Control->isAncestorOf(control);
        })) << pane.Control->objectName().toStdString();

    std::vector<QWidget*> back;
    for (std::size_t presses = 0; presses < walk.size(); ++presses) {
        // Qt delivers Shift+Tab as its own key, Key_Backtab. The walk starts on the first input,
        // so going back from A through A, B, C visits C, B, A, which is the forward walk reversed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(back, std::vector<QWidget*>(walk.rbegin(), walk.rend()));
}

// For looking at, not for comparing: each form after a run, in both themes, when
// ORBALT_SCREENSHOT_DIR names a folder.
TEST_P(StudyFormsTest, ScreenshotsInBothThemes)
{
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORBALT_SCREENSHOT_DIR is not set";
    PrepareRun();
    RunFromTheForm();
    for (const auto& [variant, name] : {std::pair{ThemeVariant::Dark, "dark"}, std::pair{ThemeVariant::Light, "light"}}) {
        ThemeManager::Instance().Apply(variant);
        for (const QSize size : {QSize(1280, 800), QSize(1000, 640)}) {
            form->resize(size);
            // Keeps the event loop running so that the new theme and size are laid out and painted
            // before the grab.
            QTest::qWait(300);
            const QString file = QStringLiteral("%1/form-%2-%3-%4.png")
                                     .arg(folder, description->Stem, QString::fromLatin1(name))
                                     .arg(size.width());
            // Saving does not create the folder, so a missing one fails here. The width in the
            // name keeps the two sizes apart, as in form-LunarPhases-dark-1280.png.
            EXPECT_TRUE(form->grab().save(file)) << file.toStdString();
        }
    }
    // The theme manager is shared by the whole test program, so the light theme is put back for
    // the tests that follow.
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

// Five tests over ten cases give fifty, each named after its stem, as in
// TenKinds/StudyFormsTest.ScreenshotsInBothThemes/LunarPhases.
INSTANTIATE_TEST_SUITE_P(TenKinds, StudyFormsTest, testing::ValuesIn(Cases), CaseName);

}  // namespace
}  // namespace orbalt::test
