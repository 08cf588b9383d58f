/*
 * Tests a StudyForm against a scripted study, with no real search behind it. Each test attaches
 * the study with SetDataContext, then either changes the study and reads the widgets, or emits the
 * widgets' signals and reads the study. Together they cover editing, column headers, the run
 * buttons, kind-specific additions and default grid layouts. Work started by commands is waited
 * for with Await before its results are checked.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "Views/DataGridLayoutMenuButton.h"
#include "Views/EventsDataGrid.h"
#include "Views/StudyForm.h"
#include "Views/ViewsTestServices.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/ViewModels/DataGridLayoutManager.h"

namespace orbalt {
namespace {

using test::Await;

// Only the third column, index 2, carries a second header; the tests use it to see the reference
// plane change and to hide and show a column.
StudyFormParts ScriptedParts()
{
    StudyFormParts parts;
    parts.Stem = QStringLiteral("MundaneStations");
    parts.Columns = {
        {QStringLiteral("DateTime"), QStringLiteral("Date Time"), {}, CellAlignment::Left, GridColumnKind::DateTime, true, false},
        {QStringLiteral("EventTypeName"), QStringLiteral("Event Type"), {}, CellAlignment::Left, GridColumnKind::EventType},
        {QStringLiteral("EventMetrics[0]"), QStringLiteral("Body Longitude"), QStringLiteral("Body Right Asc"),
         CellAlignment::Right, GridColumnKind::BodyMetric},
    };
    return parts;
}

class StudyFormTest : public testing::Test {
protected:
    // The study is not attached here, so a test can first script the search or add rows and
    // binders.
    void SetUp() override
    {
        test::EnsurePool();
        model = std::make_shared<test::ScriptedStudy>();
        study = std::make_unique<test::ScriptedStudyViewModel>(model, recording.Bundle());
        form = std::make_unique<StudyForm>(ScriptedParts());
        form->resize(1100, 700);
    }

    // Whether the status line has shown the text (its notices arrive through the event loop).
    bool Said(const char* text)
    {
        QCoreApplication::processEvents();
        return services.StatusTexts().contains(QString::fromLatin1(text));
    }

    // Members are destroyed in reverse order: the form goes before the study it shows, and the
    // services outlive both. Keep this order when adding members.
    test::ViewsTestServices services;
    test::RecordingServices recording;
    std::shared_ptr<test::ScriptedStudy> model;
    std::unique_ptr<test::ScriptedStudyViewModel> study;
    std::unique_ptr<StudyForm> form;
};

TEST_F(StudyFormTest, ShowsTheStudysSettingsAndWritesTheUsersEditsBack)
{
    form->SetDataContext(study.get());
    EXPECT_EQ(form->objectName(), "MundaneStationsStudyViewControl");
    EXPECT_EQ(form->LayoutKey(), "MundaneStationsDataGridLayout");
    EXPECT_EQ(form->StudyNameTextBox()->text(), study->Name());
    EXPECT_EQ(form->StartDateBoxPicker()->DateTime(), QDate(2024, 1, 1));
    EXPECT_EQ(form->EndDateBoxPicker()->DateTime(), QDate(2024, 2, 1));
    EXPECT_EQ(form->ZodiacDropdown()->model()->rowCount(), static_cast<int>(study->ZodiacSystemItems().size()));

    form->StudyNameTextBox()->setText(QStringLiteral("Stations 2024"));
    // QLineEdit sends textEdited only for user input, not for setText, so the test emits it by
    // hand to stand for typing.
    emit form->StudyNameTextBox()->textEdited(QStringLiteral("Stations 2024"));
    EXPECT_EQ(study->Name(), "Stations 2024");

    // The user picks the second zodiac; the study takes its value.
    emit form->ZodiacDropdown()->SelectedIndexChanged(1);
    // The emitted index 1 is a position in ZodiacSystemItems, and the study must hold that item's
    // value rather than the index.
    EXPECT_EQ(study->ZodiacSystemValue(), study->ZodiacSystemItems()[1].Value);

    // A date picked keeps the study's time of day; an emptied box changes nothing.
    emit form->EndDateBoxPicker()->DateTimeChanged(QDate(2024, 3, 5));
    EXPECT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2024, 3, 5));
    emit form->EndDateBoxPicker()->DateTimeChanged(std::nullopt);
    EXPECT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2024, 3, 5));
}

TEST_F(StudyFormTest, RelabelsThePlaneColumnsOnEveryPlaneChangeUntilCleanedUp)
{
    form->SetDataContext(study.get());
    EXPECT_EQ(form->Grid()->ColumnHeader(2), "Body Longitude");
    study->SetReferencePlane(ReferencePlane::Equatorial);
    EXPECT_EQ(form->Grid()->ColumnHeader(2), "Body Right Asc");
    // Only the label changes with the plane; the identifier stays the same, so code that finds a
    // column by it is unaffected.
    EXPECT_EQ(form->Grid()->ColumnIdentifier(2), "EventMetrics[0]");

    // Cleanup happens while the header reads Body Right Asc. Going back to Ecliptic would restore
    // Body Longitude if the form were still listening, so an unchanged header proves it has let
    // go.
    form->Cleanup();
    study->SetReferencePlane(ReferencePlane::Ecliptic);
    EXPECT_EQ(form->Grid()->ColumnHeader(2), "Body Right Asc") << "a form no longer showing the study still follows it";
    EXPECT_EQ(form->Grid()->ItemsSource(), nullptr);
}

TEST_F(StudyFormTest, TheRunBarFollowsTheStudyFromEditableToComplete)
{
    // The scripted search ignores its stop token and progress callback and returns three events,
    // which must become three grid rows after the run.
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return test::DailyEvents(3); };
    form->SetDataContext(study.get());
    EXPECT_FALSE(form->RunButton()->isHidden());
    EXPECT_TRUE(form->RunButton()->isEnabled());
    EXPECT_TRUE(form->FindButton()->isHidden());
    EXPECT_FALSE(form->ExportButton()->isEnabled());
    EXPECT_FALSE(form->UnlockButton()->isEnabled());

    // Waits for the whole run, so the checks below see the finished state and not one in between.
    Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    ASSERT_TRUE(study->IsRunComplete());
    EXPECT_EQ(form->Grid()->model()->rowCount(), 3);
    EXPECT_TRUE(form->RunButton()->isHidden());
    EXPECT_FALSE(form->FindButton()->isHidden());
    EXPECT_TRUE(form->ExportButton()->isEnabled());
    EXPECT_TRUE(form->UnlockButton()->isEnabled());
    EXPECT_TRUE(form->ZodiacDropdown()->IsLocked());
    EXPECT_FALSE(form->CompileButton()->isEnabled());
}

TEST_F(StudyFormTest, KindRowsBlocksAndBindersComeFromTheKind)
{
    // The dropdown and the block are created without a parent. The checks below find both inside
    // the form's widget tree, where Qt's parent ownership deletes them.
    auto* typeBox = new Dropdown;
    typeBox->setObjectName(QStringLiteral("EventTypeDropdown"));
    form->AddSettingRow(QStringLiteral("Event Type"), typeBox);
    auto* block = new QWidget;
    form->SetKindBlock(block, 15);
    int bound = 0;
    form->AddBinder([&](GeneratorStudyViewModel& bound_study, FormBindings&) {
        EXPECT_EQ(&bound_study, study.get());
        ++bound;
    });
    form->SetDataContext(study.get());
    EXPECT_EQ(form->findChild<Dropdown*>(QStringLiteral("EventTypeDropdown")), typeBox);
    EXPECT_TRUE(form->isAncestorOf(block));
    EXPECT_EQ(bound, 1);
    // Binders stay registered when the study is detached. Attaching the same study again runs them
    // once more, so the count goes from 1 to 2, while the null context adds nothing.
    form->SetDataContext(nullptr);
    form->SetDataContext(study.get());
    EXPECT_EQ(bound, 2);
}

TEST_F(StudyFormTest, ApplyingADefaultLayoutThatWasNeverSavedKeepsTheStudysLayout)
{
    form->SetDataContext(study.get());
    // Hiding a column and saving makes the study's layout differ from the form's starting one;
    // otherwise an unwanted reset by the failed apply would go unnoticed.
    form->Grid()->SetColumnVisible(2, false);
    form->Grid()->SaveLayout();
    const auto before = study->DataGridLayout().ColumnLayouts();
    // The case depends on there being no default layout file yet; with one on disk the apply would
    // have something to load.
    ASSERT_FALSE(QFile::exists(form->DataGridLayoutManager()->FilePath()));

    Await(form->LayoutButton()->ApplyDefaultLayout());
    EXPECT_TRUE(Said(DataGridLayoutMenuButton::NoDefaultLayout));
    EXPECT_FALSE(Said("Layout Applied"));
    EXPECT_EQ(study->DataGridLayout().ColumnLayouts(), before);
    EXPECT_FALSE(form->Grid()->IsColumnVisible(2));

    // Saved, then applied: the default comes back onto the grid.
    form->Grid()->SetColumnVisible(2, true);
    Await(form->LayoutButton()->SaveDefaultLayout());
    EXPECT_TRUE(Said("Layout Saved"));
    // Column 2 was visible when the default was saved. Hiding it again means that only a real
    // apply can bring it back.
    form->Grid()->SetColumnVisible(2, false);
    Await(form->LayoutButton()->ApplyDefaultLayout());
    EXPECT_TRUE(Said("Layout Applied"));
    EXPECT_TRUE(form->Grid()->IsColumnVisible(2));
}

}  // namespace
}  // namespace orbalt
