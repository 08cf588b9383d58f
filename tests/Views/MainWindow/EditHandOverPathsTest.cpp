/*
 * Checks that text typed into a box of a study form, with no Enter or Tab after it, still reaches
 * the command used next: a save, a run, File > Exit or Find. A table gives for a box how to type
 * into it and how to tell that a study holds the value, and the parameterised test pairs its rows
 * with the ways to a command. The first fixture saves the study before the typing, so a later save
 * has a known file that can be opened again. The second fixture completes a run first, since Find
 * needs events to search.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolButton>

#include <QCoro/QCoroTask>

#include "Views/Forms/MainWindowFormFixture.h"
#include "controls/SearchableDropdown.h"
#include "controls/TimeBoxPicker.h"
#include "natal_locations/INatalRecordsDataService.h"
#include "support/ScriptedDialogService.h"

namespace orbalt::test {
namespace {

// What the user typed and did not finish (no Enter, no Tab) into one kind of box of a
// Transiting Aspects form, and whether a study holds it.
struct BoxKind {
    const char* Name;
    // Must leave the keyboard focus in the box with the edit unfinished, as the paths start from
    // there.
    std::function<void(StudyForm&)> Type;
    // Asked of the live study and of the one reopened from the file, so it may look at nothing but
    // the study it is given.
    std::function<bool(const KindStudyViewModel&)> Holds;
};

// The way the user then reaches a command: each reads or stores the study without moving the
// keyboard focus out of the box.
enum class Path { Shortcut, MenuEntry, ToolbarButton, RunButton };

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
const char* PathName(Path path)
{
    switch (path) {
    case Path::Shortcut: return "CtrlS";
    case Path::MenuEntry: return "FileSave";
    case Path::ToolbarButton: return "SaveButton";
    case Path::RunButton: return "Run";
    }
    return "";
}

// Types over the whole text of a box that already has the focus.
void TypeOverBoxText(QLineEdit* box, const QString& text)
{
    // For a box that already has the focus, such as an open cell editor, this changes nothing; the
    // others get it here. No key follows the text, so the edit stays open.
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The order matters: the exit test takes the time row as Boxes[2]. Each typed value differs from
// what the fixture sets, so Holds cannot be true before the typing has reached the study.
const BoxKind Boxes[] = {
    {"Number",
     [](StudyForm& form) { TypeOverBoxText(form.InputAs<NumericTextBox>(SettingKind::TransitOrb), QStringLiteral("2.5")); },
     [](const KindStudyViewModel& study) { return study.TransitOrb() == 2.5; }},
    {"Date",
     [](StudyForm& form) {
         DateBoxPicker* end = form.EndDateBoxPicker();
         // Written in the box's own date format, so the row does not depend on the culture. The
         // end moves from 22 to 20 January.
         TypeOverBoxText(end->TextBox(), QDate(2024, 1, 20).toString(end->ShortDateFormat()));
     },
     [](const KindStudyViewModel& study) { return study.EndDateTime() == LocalDateTime::FromFields(2024, 1, 20); }},
    {"Time",
     [](StudyForm& form) { TypeOverBoxText(form.InputAs<TimeBoxPicker>(SettingKind::NatalTime)->HourPart(), QStringLiteral("09")); },
     [](const KindStudyViewModel& study) {
         // Only the hour is typed over: Bob's 14:30 becomes 09:30, the minutes staying as they
         // were.
         return study.NatalTime() == std::chrono::hours(9) + std::chrono::minutes(30);
     }},
    {"AngleCell",
     [](StudyForm& form) {
         QTableView* table = form.findChild<NumericDataGrid*>()->Grid();
         table->setFocus();
         table->setCurrentIndex(table->model()->index(0, 0));
         // F2 opens the cell's editor, which takes the focus from the table; that is why the
         // editor is then looked up as the focus widget.
         QTest::keyClick(table, Qt::Key_F2);
         auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
         ASSERT_NE(editor, nullptr);
         TypeOverBoxText(editor, QStringLiteral("45"));
     },
     [](const KindStudyViewModel& study) { return study.Aspects()->Values().front() == 45.0; }},
    {"AngleEntry",
     [](StudyForm& form) { TypeOverBoxText(form.findChild<NumericDataGrid*>()->EntryBox(), QStringLiteral("60")); },
     [](const KindStudyViewModel& study) { return study.Aspects()->Values() == std::vector<double>{0.0, 90.0, 60.0}; }},
    {"Name",
     [](StudyForm& form) { TypeOverBoxText(form.StudyNameTextBox(), QStringLiteral("Bob's transits")); },
     [](const KindStudyViewModel& study) { return study.Name() == "Bob's transits"; }},
};

struct PathCase {
    // Points into Boxes and owns nothing; the array lives as long as the program, so the pointer
    // stays valid.
    const BoxKind* Box;
    Path Way;
};

std::vector<PathCase> AllCases()
{
    std::vector<PathCase> cases;
    // Taken by reference because the address is kept: a copy would be gone after its turn of the
    // loop. Six boxes by four ways give 24 cases.
    for (const BoxKind& box : Boxes)
        for (Path way : {Path::Shortcut, Path::MenuEntry, Path::ToolbarButton, Path::RunButton})
            cases.push_back({&box, way});
    return cases;
}

// Builds the name GoogleTest shows and filters by, for example Time_CtrlS; two rows with the same
// Name would clash.
std::string BoxPathName(const testing::TestParamInfo<PathCase>& info)
{
    return std::string(info.param.Box->Name) + "_" + PathName(info.param.Way);
}

// GoogleTest finds this by its name and prints a failing case with it, instead of the raw bytes of
// the struct.
void PrintTo(const PathCase& value, std::ostream* out) { *out << value.Box->Name << " " << PathName(value.Way); }

// A Transiting Aspects study for Bob (New York, 1990-05-17 14:30), saved, ready to run over
// three weeks of January 2024.
class EditHandOverPathsTest : public MainWindowFormFixture, public testing::TestWithParam<PathCase> {
protected:
    void SetUp() override
    {
        StartApp();
        auto records = app_->Services().GetRequiredService<INatalRecordsDataService>();
        // The record has to be there before row 0 is selected below.
        records->NatalRecords().Append(NatalRecord("Bob", LocalDateTime::FromFields(1990, 5, 17, 14, 30),
                                                   "America/New_York", "New York", 40.7128, -74.0060, 10.0));
        ASSERT_TRUE(ActivateWindow());
        form_ = Create(QStringLiteral("TransitingAspectsMenuItem"));
        ASSERT_NE(form_, nullptr);
        study_->SetSelectedNatalRecordRow(0);
        study_->SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1));
        study_->SetEndDateTime(LocalDateTime::FromFields(2024, 1, 22));
        Tick(BodyLists(*form_)[0], {0});
        Tick(BodyLists(*form_)[1], {0, 1});
        study_->Aspects()->Replace({0.0, 90.0});
        path_ = QDir(sandbox_.Root.path()).filePath(QStringLiteral("Transits.orbalt"));
        // The answer is set before the command starts, because waitFor returns only when the
        // command has ended, its file dialog included.
        sandbox_.Dialogs->ChooseSaveFile(path_);
        QCoro::waitFor(app_->MainViewModel()->ExecuteSaveWorkspaceAsCmd());
        // From a clean workspace, a later unsaved change can come only from what the test types.
        ASSERT_FALSE(Workspace().IsDirty());
    }

    void TearDown() override { StopApp(); }

    // Asks the main view model at each call, so it follows the workspace that is current after
    // Reopened() too.
    WorkspaceViewModel& Workspace() const { return *app_->MainViewModel()->WorkspaceViewModel(); }

    // Takes the path; a save path waits for the save's end.
    void Take(Path way)
    {
        switch (way) {
        case Path::Shortcut:
            // Sent to the focused box and not to the window, as a real key press would be, so the
            // box sees the shortcut first.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            break;
        case Path::MenuEntry: {
            QMenuBar* bar = window_->menuBar();
            auto* file = window_->findChild<QMenu*>(QStringLiteral("FileMenu"));
            ASSERT_NE(file, nullptr);
            QTest::mousePress(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
            // The entry is clicked by its place in the menu, so the menu must be open before that
            // place is asked for.
            WaitOrAbort([file] { return file->isVisible(); }, "the File menu to open");
            auto* save = window_->findChild<QAction*>(QStringLiteral("SaveMenuItem"));
            ASSERT_TRUE(save->isEnabled()) << "the menu opens on what the box shows";
            QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(save).center());
            break;
        }
        case Path::ToolbarButton:
            QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("SaveWorkspaceButton")), Qt::LeftButton);
            break;
        case Path::RunButton:
            // Leaves before the wait for a save; the test itself starts the run and watches it.
            return;
        }
        // A clean workspace is not enough: the save command must also have ended before Reopened()
        // starts other commands.
        WaitOrAbort([this] { return !Workspace().IsDirty() && !app_->MainViewModel()->SaveWorkspaceCmd()->IsRunning(); },
                    "the workspace to be saved");
    }

    // The study as the saved file holds it, opened again.
    KindStudyViewModel* Reopened()
    {
        MainViewModel& main = *app_->MainViewModel();
        sandbox_.Dialogs->ChooseOpenFile(path_);
        // Starting a new workspace first drops the edited study, so the study found afterwards can
        // only have come from the file.
        QCoro::waitFor(main.ExecuteNewWorkspaceCmd());
        QCoro::waitFor(main.ExecuteOpenWorkspaceCmd());
        // A null result means that the file did not give exactly one study, or that the study is
        // of another type; the caller asserts against both.
        if (Workspace().StudyViewModels().size() != 1)
            return nullptr;
        return dynamic_cast<KindStudyViewModel*>(Workspace().StudyViewModels().at(0).get());
    }

    StudyForm* form_ = nullptr;
    // The first save and the reopening both use this path, so they speak of the same file.
    QString path_;
};

TEST_P(EditHandOverPathsTest, ACommandReadsWhatTheBoxShows)
{
    const PathCase& c = GetParam();
    c.Box->Type(*form_);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    if (c.Way != Path::RunButton) {
        Take(c.Way);
        // The live study is checked first, since Reopened() replaces the workspace it belongs to.
        EXPECT_TRUE(c.Box->Holds(*study_)) << "the study";
        KindStudyViewModel* reopened = Reopened();
        ASSERT_NE(reopened, nullptr);
        EXPECT_TRUE(c.Box->Holds(*reopened)) << "the saved file";
        return;
    }
    bool ranOnIt = false;
    bool started = false;
    // Connected before the run and read at the first change to running: a look after the run would
    // also accept a value that arrived too late to be used. The started flag keeps later changes
    // from overwriting the answer.
    QObject::connect(study_, &GeneratorStudyViewModel::IsRunningChanged, form_, [&] {
        if (study_->IsRunning() && !started) {
            started = true;
            ranOnIt = c.Box->Holds(*study_);
        }
    });
    RunAndWait(*form_);
    EXPECT_TRUE(started);
    EXPECT_TRUE(ranOnIt) << "the run";
}

INSTANTIATE_TEST_SUITE_P(BoxesAndPaths, EditHandOverPathsTest, testing::ValuesIn(AllCases()), BoxPathName);

// A time typed into the natal time and not finished is an unsaved change: File > Exit asks
// about it instead of closing the program and losing it.
TEST_F(EditHandOverPathsTest, ExitAsksAboutATimeStillBeingTyped)
{
    // The time row. This is a plain TEST_F on a parameterised fixture, so GetParam() must not be
    // called here.
    Boxes[2].Type(*form_);
    QMenuBar* bar = window_->menuBar();
    auto* file = window_->findChild<QMenu*>(QStringLiteral("FileMenu"));
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    WaitOrAbort([file] { return file->isVisible(); }, "the File menu to open");
    auto* exit = window_->findChild<QAction*>(QStringLiteral("ExitMenuItem"));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(exit).center());
    WaitOrAbort([this] { return sandbox_.Dialogs->CountOf(DialogKind::YesNoCancel) == 1; }, "the question about saving");
    EXPECT_EQ(sandbox_.Dialogs->CallsOf(DialogKind::YesNoCancel).front().Message,
              "Would you like to save your changes before exiting?");
    EXPECT_TRUE(Boxes[2].Holds(*study_));
    // Still unsaved: asking the question has neither stored nor dropped the typed time.
    EXPECT_TRUE(Workspace().IsDirty());
}

// A finished Lunar Phases year with a date typed into the find box and not finished: Find
// selects the event Enter selects for that date, never the one nearest the date before.
class FindPathTest : public MainWindowFormFixture, public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(ActivateWindow());
        form_ = Create(QStringLiteral("LunarPhasesMenuItem"));
        ASSERT_NE(form_, nullptr);
        study_->SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1));
        study_->SetEndDateTime(LocalDateTime::FromFields(2025, 1, 1));
        RunAndWait(*form_);
        ASSERT_TRUE(study_->IsRunComplete());
        // A year has about 50 phases; with this many, the dates searched for below lie far apart
        // in the list and select different events.
        ASSERT_GT(study_->Events()->rowCount(), 20);
    }
    void TearDown() override { StopApp(); }

    // Types the date over the find box's text, after a click into it.
    void TypeFindDate(const QDate& date) const
    {
        QLineEdit* box = form_->FindDateBoxPicker()->TextBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        // Comes after the click, which would place the cursor and undo a selection made before it.
        box->selectAll();
        QTest::keyClicks(box, date.toString(form_->FindDateBoxPicker()->ShortDateFormat()));
    }

    StudyForm* form_ = nullptr;
};

TEST_F(FindPathTest, FindSearchesFromTheDateTheBoxShows)
{
    TypeFindDate(QDate(2024, 6, 14));
    QTest::keyClick(form_->FindDateBoxPicker()->TextBox(), Qt::Key_Return);
    // What Enter selects is the reference that Find is measured against.
    const std::shared_ptr<const Event> june = study_->SelectedEvent();
    ASSERT_NE(june, nullptr);
    // Moves the selection and the last finished date back to January. Without this, Find could
    // pass by leaving June selected or by searching from the old date.
    TypeFindDate(QDate(2024, 1, 2));
    QTest::keyClick(form_->FindDateBoxPicker()->TextBox(), Qt::Key_Return);
    ASSERT_NE(study_->SelectedEvent(), june);

    TypeFindDate(QDate(2024, 6, 14));
    QTest::mouseClick(form_->FindButton(), Qt::LeftButton);
    EXPECT_EQ(study_->SelectedEvent(), june);
    EXPECT_EQ(form_->Grid()->SearchDateTime(), LocalDateTime::FromFields(2024, 6, 14));
}

// A text the find box refuses finds nothing: Find waits, and the reason shows beside it.
TEST_F(FindPathTest, FindWaitsWhileTheBoxRefusesItsText)
{
    TypeFindDate(QDate(2024, 6, 14));
    QTest::keyClick(form_->FindDateBoxPicker()->TextBox(), Qt::Key_Return);
    const std::shared_ptr<const Event> june = study_->SelectedEvent();
    // Moves the selection off the June event while the search date stays 14 June, so a wrong
    // search from that date would show as a jump back to June.
    form_->Grid()->selectRow(0);
    const std::shared_ptr<const Event> first = study_->SelectedEvent();
    ASSERT_NE(first, june);
    QLineEdit* box = form_->FindDateBoxPicker()->TextBox();
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("soon"));
    QTest::mouseClick(form_->FindButton(), Qt::LeftButton);
    EXPECT_EQ(study_->SelectedEvent(), first) << "no search from the date before";
    EXPECT_EQ(form_->Grid()->SearchDateTime(), LocalDateTime::FromFields(2024, 6, 14));
    EXPECT_FALSE(form_->FindButton()->isEnabled());
    // Asks whether the text would show when the form does, so the result does not depend on the
    // window's own state.
    EXPECT_TRUE(form_->RefusalText()->isVisibleTo(form_));
    EXPECT_TRUE(form_->RefusalText()->text().contains(QStringLiteral("is not a date")));
    // Escape gives up the refused text, which must bring Find back and take the reason away.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(form_->FindButton()->isEnabled());
    EXPECT_FALSE(form_->RefusalText()->isVisibleTo(form_));
}

}  // namespace
}  // namespace orbalt::test
