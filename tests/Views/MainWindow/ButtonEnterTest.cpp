#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "Views/Forms/MainWindowFormFixture.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/HangGuard.h"

namespace orbalt::test {
namespace {

// A key that presses a focused button: Return, and Enter on the number pad.
struct PressKey {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

const PressKey Keys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
};

class ButtonEnterTest;

// A button of a study's form in the full main window: how the study is brought to where the
// button can be pressed (the button is given back), and what its press must have done.
struct FormButton {
    const char* Name;
    std::function<QAbstractButton*(ButtonEnterTest&, StudyForm&)> Prepare;
    std::function<void(ButtonEnterTest&, StudyForm&)> ExpectPressed;
};

void PrintTo(const PressKey& key, std::ostream* out) { *out << key.Name; }
void PrintTo(const FormButton& button, std::ostream* out) { *out << button.Name; }

class ButtonEnterTest : public MainWindowFormFixture,
                        public testing::TestWithParam<std::tuple<FormButton, PressKey>> {
public:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(ActivateWindow());
    }
    void TearDown() override
    {
        if (study_ != nullptr && study_->IsRunning()) {
            study_->CancelEventGenerationCmd()->Execute({});
            WaitOrAbort([this] { return !study_->IsRunning(); }, "the cancelled run's end");
        }
        StopApp();
    }

    // Lunar phases over the given years, every phase ticked as a new study has them.
    void SetRange(int firstYear, int lastYear)
    {
        study_->SetStartDateTime(LocalDateTime::FromFields(firstYear, 1, 1));
        study_->SetEndDateTime(LocalDateTime::FromFields(lastYear, 2, 1));
    }

    void RunFirst(StudyForm& form)
    {
        SetRange(2024, 2024);
        RunAndWait(form);
    }

    KindStudyViewModel* Study() const { return study_; }
    QString FilePath(const char* name) const { return QDir(sandbox_.Root.path()).filePath(QString::fromLatin1(name)); }
    AppSandbox& Sandbox() { return sandbox_; }
};

const FormButton Buttons[] = {
    {"Run",
     [](ButtonEnterTest& test, StudyForm& form) {
         test.SetRange(2024, 2024);
         return form.RunButton();
     },
     [](ButtonEnterTest& test, StudyForm&) {
         WaitOrAbort([&test] { return !test.Study()->IsRunning(); }, "the run's end");
         EXPECT_TRUE(test.Study()->IsRunComplete());
         EXPECT_GT(test.Study()->Events()->Count(), 0);
     }},
    {"Cancel",
     [](ButtonEnterTest& test, StudyForm& form) {
         // Centuries of phases: the run is still going when Cancel is pressed.
         test.SetRange(1900, 3400);
         QTest::mouseClick(form.RunButton(), Qt::LeftButton);
         EXPECT_TRUE(test.Study()->IsRunning());
         return form.CancelButton();
     },
     [](ButtonEnterTest& test, StudyForm&) {
         WaitOrAbort([&test] { return !test.Study()->IsRunning(); }, "the cancelled run's end");
         EXPECT_FALSE(test.Study()->IsRunComplete());
     }},
    {"Find",
     [](ButtonEnterTest& test, StudyForm& form) {
         test.RunFirst(form);
         QLineEdit* date = form.FindDateBoxPicker()->TextBox();
         date->setFocus();
         date->selectAll();
         QTest::keyClicks(date, QDate(2024, 1, 25).toString(form.FindDateBoxPicker()->ShortDateFormat()));
         form.Grid()->setCurrentIndex(form.Grid()->model()->index(0, 0));
         return form.FindButton();
     },
     [](ButtonEnterTest&, StudyForm& form) {
         // The phases of January 2024 before the 25th: the 4th, 11th, 18th.
         EXPECT_GE(form.Grid()->currentIndex().row(), 3);
     }},
    {"Export",
     [](ButtonEnterTest& test, StudyForm& form) {
         test.RunFirst(form);
         test.Sandbox().Dialogs->ChooseSaveFile(test.FilePath("Phases.csv"));
         return form.ExportButton();
     },
     [](ButtonEnterTest& test, StudyForm&) {
         const QString csv = test.FilePath("Phases.csv");
         WaitOrAbort([&] { return QFile::exists(csv) && !test.Study()->ExportEventsToCsvCmd()->IsRunning(); },
                     "the exported file");
     }},
    {"Unlock",
     [](ButtonEnterTest& test, StudyForm& form) {
         test.RunFirst(form);
         EXPECT_TRUE(test.Study()->IsLocked());
         test.Sandbox().Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
         return form.UnlockButton();
     },
     [](ButtonEnterTest& test, StudyForm&) {
         WaitOrAbort([&test] { return !test.Study()->IsLocked(); }, "the unlocked study");
     }},
    {"Compile",
     [](ButtonEnterTest& test, StudyForm& form) {
         // Compile is offered for a filter not yet compiled.
         test.Study()->SetFilterScript(QStringLiteral("IsRetrograde(Mars)"));
         return form.CompileButton();
     },
     [](ButtonEnterTest& test, StudyForm&) {
         WaitOrAbort([&test] { return test.Study()->IsEventFilterCompiledOrEmpty(); }, "the compiled filter");
     }},
};

// Enter and Return press the focused button inside the full main window, as Space does: the
// window, the form and their style take no part in it.
TEST_P(ButtonEnterTest, EnterPressesTheFocusedButtonOfAStudysForm)
{
    const auto& [button, key] = GetParam();
    StudyForm* form = Create(QStringLiteral("LunarPhasesMenuItem"));
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QAbstractButton* target = button.Prepare(*this, *form);
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_TRUE(target->isVisible() && target->isEnabled()) << button.Name;
    target->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), target);
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    QTest::keyClick(target, key.Key, key.Modifiers);
    EXPECT_EQ(clicked.count(), 1);
    button.ExpectPressed(*this, *form);
}

INSTANTIATE_TEST_SUITE_P(FormButtons, ButtonEnterTest, testing::Combine(testing::ValuesIn(Buttons), testing::ValuesIn(Keys)),
                         [](const testing::TestParamInfo<std::tuple<FormButton, PressKey>>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

class RunBarFocusTest : public MainWindowFormFixture, public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(ActivateWindow());
        form_ = Create(QStringLiteral("LunarPhasesMenuItem"));
        ASSERT_NE(form_, nullptr);
        // The new study's name box takes the keyboard once the menu's queued work is done.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(window_);
        ASSERT_EQ(QApplication::focusWidget(), form_->StudyNameTextBox()) << FocusName();
    }
    void TearDown() override
    {
        if (study_ != nullptr && study_->IsRunning()) {
            study_->CancelEventGenerationCmd()->Execute({});
            WaitOrAbort([this] { return !study_->IsRunning(); }, "the cancelled run's end");
        }
        StopApp();
    }

    void SetRange(int firstYear, int lastYear)
    {
        study_->SetStartDateTime(LocalDateTime::FromFields(firstYear, 1, 1));
        study_->SetEndDateTime(LocalDateTime::FromFields(lastYear, 2, 1));
    }

    // Presses Enter on the focused control.
    static void Enter()
    {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // What has the keyboard, for a failure's message.
    static std::string FocusName()
    {
        const QWidget* focused = QApplication::focusWidget();
        return focused == nullptr ? "nothing" : focused->objectName().toStdString() + " " + focused->metaObject()->className();
    }

    StudyForm* form_ = nullptr;
};

// Run and Cancel grey out or hide under the keyboard that pressed them; the keyboard stays in
// the run bar, on the control that comes next there, instead of falling out of the form.
TEST_F(RunBarFocusTest, AfterACompletedRunTheKeyboardIsOnTheFindDate)
{
    SetRange(2024, 2024);
    form_->RunButton()->setFocus(Qt::TabFocusReason);
    Enter();
    WaitOrAbort([this] { return !study_->IsRunning(); }, "the run's end");
    ASSERT_TRUE(study_->IsRunComplete());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form_->FindDateBoxPicker()->TextBox()) << FocusName();
}

TEST_F(RunBarFocusTest, RunHandsTheKeyboardToCancelAndCancelHandsItBack)
{
    // Centuries of phases: the run is still going when Cancel is pressed.
    SetRange(1900, 3400);
    form_->RunButton()->setFocus(Qt::TabFocusReason);
    Enter();
    ASSERT_TRUE(study_->IsRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form_->CancelButton()) << FocusName();
    Enter();
    WaitOrAbort([this] { return !study_->IsRunning(); }, "the cancelled run's end");
    ASSERT_FALSE(study_->IsRunComplete());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form_->RunButton()) << FocusName();
}

}  // namespace
}  // namespace orbalt::test
