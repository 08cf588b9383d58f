#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/InputError.h"
#include "controls/RefusalLine.h"
#include "controls/LocaleScope.h"
#include "controls/NumericTextBox.h"
#include "controls/WidgetTestWindow.h"
#include "Views/NumericDataGrid.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/StudyNameBinding.h"
#include "Views/ViewsTestServices.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyTestSupport.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"

namespace orbalt::test {
namespace {

// An aspect hotspots form (it has a transit orb) shown and active, typed into in a culture.
class FormRefusalsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        EnsurePool();
        locale = std::make_unique<LocaleScope>(GetParam());
        const StudyFormDescription* description = StudyFormDescriptions::ByStem(QStringLiteral("AspectHotspots"));
        ASSERT_NE(description, nullptr);
        workspace.Defaults.Location = NewYork();
        workspace.Defaults.StartDateTime = LocalDateTime::FromFields(2024, 1, 1);
        workspace.Defaults.EndDateTime = LocalDateTime::FromFields(2024, 2, 1);
        catalogue = std::make_unique<NewStudyCommandManager>(workspace, std::make_shared<TestDefaultPresets>(),
                                                             recording.Bundle());
        study = catalogue->CreateStudy(description->ModelTypeName());
        ASSERT_NE(study, nullptr);
        StudyForms::Register(selector);
        form.reset(static_cast<StudyForm*>(selector.Build(description->ModelTypeName())));
        ASSERT_NE(form, nullptr);
        form->resize(1200, 760);
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->SetDataContext(study);
    }

    void TearDown() override
    {
        form.reset();
        locale.reset();
    }

    // Replaces the box's text by typing, as after a click and select-all.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The bodies and degrees the study needs to run, and an orb of 3.
    void MakeRunnable() const
    {
        for (BodySelectionList* list : study->BodyLists())
            list->SetSelected(0, true);
        for (DegreeListRole role : {DegreeListRole::Aspects, DegreeListRole::HotspotDegrees})
            if (DegreeListModel* list = study->DegreeList(role))
                list->Replace({0.0, 90.0});
        study->SetTransitOrb(3.0);
    }

    // The culture's decimal point, as the user types it.
    static QString Point() { return QLocale().decimalPoint(); }

    std::unique_ptr<LocaleScope> locale;
    ViewsTestServices services;
    RecordingServices recording;
    TestWorkspace workspace;
    std::unique_ptr<NewStudyCommandManager> catalogue;
    KindStudyViewModel* study = nullptr;
    StudyDataTemplateSelector selector;
    std::unique_ptr<StudyForm> form;
};

// An orb that keeps Run disabled marks its box with the values it may take, until corrected.
TEST_P(FormRefusalsTest, AnOrbOutOfRangeMarksItsBoxUntilCorrected)
{
    auto* orb = form->findChild<NumericTextBox*>(QStringLiteral("TransitOrbNumericTextBox"));
    ASSERT_NE(orb, nullptr);
    // The box shows the study's orb as it is, refused or not.
    EXPECT_EQ(InputError::Has(orb), !study->IsOrbValid(OrbRole::Transit));
    for (const QString& refused : {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("400"),
                                   QStringLiteral("360") + Point() + QStringLiteral("5")}) {
        Type(orb, refused);
        QTest::keyClick(orb, Qt::Key_Return);
        EXPECT_FALSE(study->IsOrbValid(OrbRole::Transit)) << refused.toStdString();
        EXPECT_TRUE(InputError::Has(orb)) << refused.toStdString();
        EXPECT_TRUE(InputError::Reason(orb).contains(QStringLiteral("above 0"))) << InputError::Reason(orb).toStdString();
        // Leaving the box keeps the number and its reason.
        QTest::keyClick(orb, Qt::Key_Tab);
        EXPECT_TRUE(InputError::Has(orb)) << refused.toStdString();
    }
    Type(orb, QStringLiteral("2") + Point() + QStringLiteral("5"));
    QTest::keyClick(orb, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(study->TransitOrb(), 2.5);
    EXPECT_FALSE(InputError::Has(orb));
}

// A text the orb box refuses never reaches the study, not even its valid beginning ("7x" is
// no 7, a German "1.000,5" no 1, an English "1,000.5" no 1), and Run waits for the text to be
// corrected: a click on Run runs nothing. Escape brings the study's orb back.
TEST_P(FormRefusalsTest, ARefusedOrbTextLeavesTheStudysOrbAndRunWaits)
{
    auto* orb = form->findChild<NumericTextBox*>(QStringLiteral("TransitOrbNumericTextBox"));
    ASSERT_NE(orb, nullptr);
    MakeRunnable();
    ASSERT_TRUE(form->RunButton()->isEnabled());
    for (const char* refused : {"7x", "1.000,5", "1,000.5"}) {
        Type(orb, QString::fromLatin1(refused));
        EXPECT_EQ(study->TransitOrb(), 3.0) << refused;
        EXPECT_FALSE(form->RunButton()->isEnabled()) << refused;
        QTest::mouseClick(form->RunButton(), Qt::LeftButton);
        EXPECT_FALSE(study->IsRunning()) << refused;
        EXPECT_EQ(study->TransitOrb(), 3.0) << refused;
        EXPECT_TRUE(InputError::Has(orb)) << refused;
        QTest::keyClick(orb, Qt::Key_Escape);
        EXPECT_EQ(orb->text(), QLocale().toString(3.0));
        EXPECT_TRUE(form->RunButton()->isEnabled()) << refused;
    }
}

// A number typed as the culture writes a thousands group ("5,280" in English, "5.280" in German)
// is never taken as the decimal it also looks like: the orb stays, and the box says how to type
// either number.
TEST_P(FormRefusalsTest, AThousandsGroupInTheOrbBoxIsRefusedWithHowToTypeIt)
{
    auto* orb = form->findChild<NumericTextBox*>(QStringLiteral("TransitOrbNumericTextBox"));
    ASSERT_NE(orb, nullptr);
    MakeRunnable();
    const QString grouped = QStringLiteral("5") + QLocale().groupSeparator() + QStringLiteral("280");
    Type(orb, grouped);
    QTest::keyClick(orb, Qt::Key_Return);
    EXPECT_EQ(study->TransitOrb(), 3.0);
    EXPECT_TRUE(InputError::Has(orb));
    EXPECT_EQ(InputError::Reason(orb).toStdString(),
              "The orb must be a number above 0 and not above 360 degrees. A thousands separator is not read: type 5280 "
              "without it, or 5" +
                  Point().toStdString() + "280 with a decimal " + (Point() == QStringLiteral(",") ? "comma" : "point") +
                  ", not \"" + grouped.toStdString() + "\".");
    EXPECT_FALSE(form->RunButton()->isEnabled());
    QTest::keyClick(orb, Qt::Key_Escape);
    EXPECT_TRUE(form->RunButton()->isEnabled());
}

// A value that keeps Run disabled says why beside Run too, where a keyboard user reads it, for
// as long as it is refused: an end before the start, a date past the last day the ephemeris
// covers (still there after Tab), an orb that is no number.
TEST_P(FormRefusalsTest, TheReasonARefusalKeepsRunDisabledShowsBesideRun)
{
    QLabel* reason = form->RefusalText();
    ASSERT_NE(reason, nullptr);
    DateBoxPicker* end = form->EndDateBoxPicker();
    const auto typeEnd = [end](const QDate& date, Qt::Key key) {
        Type(end->TextBox(), date.toString(end->ShortDateFormat()));
        QTest::keyClick(end->TextBox(), key);
    };
    MakeRunnable();
    ASSERT_TRUE(form->RunButton()->isEnabled());
    EXPECT_FALSE(reason->isVisibleTo(form.get()));

    typeEnd(QDate(2023, 6, 1), Qt::Key_Return);
    EXPECT_TRUE(reason->isVisibleTo(form.get()));
    // The reason names its box.
    EXPECT_EQ(reason->text(), "End Date: The end date must come after the start date.");
    EXPECT_FALSE(form->RunButton()->isEnabled());

    typeEnd(QDate(3600, 1, 1), Qt::Key_Tab);
    EXPECT_FALSE(end->TextBox()->hasFocus());
    EXPECT_TRUE(reason->isVisibleTo(form.get()));
    EXPECT_TRUE(reason->text().contains(QDate(3499, 12, 31).toString(end->ShortDateFormat()))) << reason->text().toStdString();
    EXPECT_FALSE(form->RunButton()->isEnabled());

    typeEnd(QDate(2024, 3, 1), Qt::Key_Return);
    EXPECT_FALSE(reason->isVisibleTo(form.get()));
    EXPECT_TRUE(form->RunButton()->isEnabled());

    auto* orb = form->findChild<NumericTextBox*>(QStringLiteral("TransitOrbNumericTextBox"));
    Type(orb, QStringLiteral("7x"));
    EXPECT_TRUE(reason->isVisibleTo(form.get()));
    EXPECT_TRUE(reason->text().contains(QStringLiteral("Type digits"))) << reason->text().toStdString();
    QTest::keyClick(orb, Qt::Key_Escape);
    EXPECT_FALSE(reason->isVisibleTo(form.get()));
}

// An angle typed into a list's entry box is added when the user leaves the box or clicks Run;
// one the list refuses stays in the box, keeps Run disabled and says why beside Run, until it
// is corrected or given up with Escape.
TEST_P(FormRefusalsTest, AnAngleLeftInTheEntryBoxIsAddedOrKeepsRunWaiting)
{
    MakeRunnable();
    auto* aspects = form->findChild<NumericDataGrid*>();
    ASSERT_NE(aspects, nullptr);
    ASSERT_EQ(aspects->ItemsSource(), study->DegreeList(DegreeListRole::Aspects));
    NumericTextBox* entry = aspects->EntryBox();
    Type(entry, QStringLiteral("60"));
    QTest::keyClick(entry, Qt::Key_Tab);
    EXPECT_EQ(study->Aspects()->Values(), (std::vector<double>{0.0, 90.0, 60.0}));
    EXPECT_TRUE(entry->text().isEmpty());

    for (const char* refused : {"4x", "90", "1.000,5"}) {
        Type(entry, QString::fromLatin1(refused));
        QTest::mouseClick(form->RunButton(), Qt::LeftButton);
        EXPECT_FALSE(study->IsRunning()) << refused;
        EXPECT_EQ(entry->text().toStdString(), refused);
        EXPECT_EQ(study->Aspects()->Values(), (std::vector<double>{0.0, 90.0, 60.0})) << refused;
        EXPECT_FALSE(form->RunButton()->isEnabled()) << refused;
        EXPECT_TRUE(form->RefusalText()->isVisibleTo(form.get())) << refused;
        EXPECT_EQ(form->RefusalText()->text(), QStringLiteral("Aspects (Aspects & Hotspots tab): ") + InputError::Reason(entry))
            << refused;
        QTest::keyClick(entry, Qt::Key_Escape);
        EXPECT_TRUE(form->RunButton()->isEnabled()) << refused;
        EXPECT_FALSE(form->RefusalText()->isVisibleTo(form.get())) << refused;
    }
}

// An angle edited in place and refused keeps Run disabled with the reason beside it; Escape
// gives the edit up, and Run and the line come back as they were.
TEST_P(FormRefusalsTest, ARefusedAngleCellKeepsRunWaitingUntilTheEditIsGivenUp)
{
    MakeRunnable();
    QTableView* table = form->findChild<NumericDataGrid*>()->Grid();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4a5"));
    QTest::keyClick(editor, Qt::Key_Return);
    test::RunPosted();
    EXPECT_FALSE(form->RunButton()->isEnabled());
    EXPECT_TRUE(form->RefusalText()->isVisibleTo(form.get()));
    EXPECT_TRUE(form->RefusalText()->text().contains(QStringLiteral("Type digits")))
        << form->RefusalText()->text().toStdString();
    QTest::keyClick(editor, Qt::Key_Escape);
    test::RunPosted();
    EXPECT_TRUE(form->RunButton()->isEnabled());
    EXPECT_FALSE(form->RefusalText()->isVisibleTo(form.get()));
    EXPECT_EQ(study->Aspects()->Values(), (std::vector<double>{0.0, 90.0}));
}

// An end date before the start keeps Run disabled: the end date box says so until the
// range is a range again, from either box.
TEST_P(FormRefusalsTest, AnEndBeforeTheStartMarksTheEndDate)
{
    DateBoxPicker* start = form->StartDateBoxPicker();
    DateBoxPicker* end = form->EndDateBoxPicker();
    const auto typeDate = [](DateBoxPicker* box, const QDate& date) {
        Type(box->TextBox(), date.toString(box->ShortDateFormat()));
        QTest::keyClick(box->TextBox(), Qt::Key_Return);
    };
    typeDate(end, QDate(2023, 6, 1));
    ASSERT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2023, 6, 1));
    EXPECT_TRUE(InputError::Has(end));
    EXPECT_TRUE(InputError::Reason(end).contains(QStringLiteral("after the start date")));
    EXPECT_FALSE(InputError::Has(start));
    typeDate(end, QDate(2024, 1, 1));
    EXPECT_TRUE(InputError::Has(end)) << "an empty range is no range either";
    typeDate(start, QDate(2023, 1, 1));
    EXPECT_FALSE(InputError::Has(end));
}

// An emptied name box names nothing: the study keeps its name, the box says why and shows
// the name again when the user leaves it.
TEST_P(FormRefusalsTest, AnEmptiedNameKeepsTheStudysNameAndSaysWhy)
{
    QLineEdit* name = form->StudyNameTextBox();
    const QString before = study->Name();
    ASSERT_FALSE(before.isEmpty());
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(study->Name(), before);
    EXPECT_EQ(InputError::Reason(name), StudyNameBinding::EmptyNameReason);
    QTest::keyClicks(name, QStringLiteral("   "));
    EXPECT_EQ(study->Name(), before);
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_FALSE(name->hasFocus());
    EXPECT_EQ(name->text(), before);
    EXPECT_FALSE(InputError::Has(name));

    Type(name, QStringLiteral("Hotspots 2024"));
    EXPECT_EQ(study->Name(), "Hotspots 2024");
    EXPECT_FALSE(InputError::Has(name));
}

// A choice read from a file that names no member (a newer program's, a hand edit) stays as
// read, but its drop-down says why Run is off, there and beside Run, until one is picked.
TEST_P(FormRefusalsTest, AStoredChoiceThatNamesNothingSaysWhyRunIsOff)
{
    RefusalLine* reason = form->RefusalText();
    ASSERT_NE(reason, nullptr);
    auto* zodiac = form->findChild<Dropdown*>(QStringLiteral("ZodiacDropdown"));
    ASSERT_NE(zodiac, nullptr);
    EXPECT_FALSE(InputError::Has(zodiac));

    // The study as a document holding "ZodiacSystem": -1 opens it, its orb one that may run
    // (the defaults here give 0), so that the zodiac is the only refusal.
    study->SetTransitOrb(3.0);
    study->Model().SetZodiacSystem(static_cast<ZodiacSystem>(-1));
    std::unique_ptr<KindStudyViewModel> opened = StudyKindTable::CreateViewModel(
        std::shared_ptr<EventGeneratorStudy>(&study->EventModel(), [](EventGeneratorStudy*) {}), recording.Bundle());
    form->SetDataContext(opened.get());
    EXPECT_EQ(opened->ZodiacSystemValue(), -1);
    EXPECT_FALSE(form->RunButton()->isEnabled());
    const QString why = QStringLiteral("The stored value -1 is none of these choices: choose one to run the study.");
    EXPECT_EQ(InputError::Reason(zodiac), why);
    EXPECT_TRUE(reason->isVisibleTo(form.get()));
    // The only refusal; what the new study still needs (its lists) is said after it.
    EXPECT_EQ(reason->RefusedText(), QStringLiteral("Zodiac: ") + why) << reason->text().toStdString();

    opened->SetZodiacSystemValue(static_cast<int>(ZodiacSystem::Sidereal));
    EXPECT_EQ(zodiac->Text(), opened->ZodiacSystemName());
    EXPECT_FALSE(InputError::Has(zodiac));
    EXPECT_TRUE(reason->RefusedText().isEmpty()) << reason->text().toStdString();
    form->SetDataContext(study);
}


// A study read with events is locked: it takes no edit and its filter does not compile until
// Unlock, which deletes the events. Each reason beside Run asks for what can be done there,
// Unlock first, and once unlocked, for the step itself.
TEST_P(FormRefusalsTest, ALockedStudysReasonsAskForUnlockFirst)
{
    RefusalLine* reason = form->RefusalText();
    ASSERT_NE(reason, nullptr);
    auto* zodiac = form->findChild<Dropdown*>(QStringLiteral("ZodiacDropdown"));
    ASSERT_NE(zodiac, nullptr);
    MakeRunnable();
    study->Model().SetZodiacSystem(static_cast<ZodiacSystem>(-1));
    study->EventModel().SetFilterScript("Sun.Longitude > 10");
    study->EventModel().Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
    std::unique_ptr<KindStudyViewModel> opened = StudyKindTable::CreateViewModel(
        std::shared_ptr<EventGeneratorStudy>(&study->EventModel(), [](EventGeneratorStudy*) {}), recording.Bundle());
    form->SetDataContext(opened.get());
    ASSERT_TRUE(opened->IsLocked());
    const QString unlock = QStringLiteral("nlock the study, which deletes its events, then ");
    EXPECT_EQ(reason->NeededText(), QStringLiteral("Event Filter: U") + unlock + QStringLiteral("compile the filter."))
        << reason->text().toStdString();
    EXPECT_TRUE(InputError::Reason(zodiac).contains(QStringLiteral("u") + unlock + QStringLiteral("choose one")))
        << InputError::Reason(zodiac).toStdString();

    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    Await(opened->UnlockStudyCmd()->ExecuteAsync(QVariant()));
    ASSERT_FALSE(opened->IsLocked());
    EXPECT_EQ(reason->NeededText(), QStringLiteral("Event Filter: Compile the filter.")) << reason->text().toStdString();
    EXPECT_FALSE(InputError::Reason(zodiac).contains(QStringLiteral("nlock"))) << InputError::Reason(zodiac).toStdString();
    form->SetDataContext(study);
}

INSTANTIATE_TEST_SUITE_P(Cultures, FormRefusalsTest, testing::ValuesIn(InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace orbalt::test
