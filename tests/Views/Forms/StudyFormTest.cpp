#include <memory>
#include <semaphore>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/StatusIndicator.h"
#include "controls/Styles/OpacityFader.h"
#include "events/factories/MundaneStationEventFactory.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "support/HangGuard.h"
#include "support/ReadOnlyFile.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "Views/Controls/EventFilterEditor.h"
#include "Views/DataGridLayoutMenuButton.h"
#include "Views/EventsDataGrid.h"
#include "Views/Forms/SettingRowKinds.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/ViewsTestServices.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt {
namespace {

using test::Await;

// A plain form over the scripted study: the standard rows and the event type, no lists.
StudyFormDescription ScriptedDescription()
{
    using enum ColumnRole;
    StudyFormDescription description;
    description.Stem = QStringLiteral("MundaneStations");
    description.SettingRows = SettingRowKinds::StandardRows();
    description.SettingRows.push_back(SettingRowKinds::Row(SettingKind::EventType));
    description.Grid = {MetricsOf<MundaneStationEventFactory>,
                        WithEventTypeColumn,
                        {{BodyName, Shown}, {Measure, Shown}, {SignNoDirection, Shown}, {Measure, Hidden},
                         {Measure, Hidden}, {Measure, Hidden}, {Measure, Hidden}}};
    return description;
}

class StudyFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::EnsurePool();
        model = std::make_shared<test::ScriptedStudy>();
        study = std::make_unique<test::ScriptedStudyViewModel>(model, recording.Bundle());
        form = std::make_unique<StudyForm>(ScriptedDescription());
        form->resize(1100, 700);
    }

    // Shows the study and lets the form's own layout reads end, so that only the work a test
    // starts holds the layout manager.
    void ShowStudyAndSettle()
    {
        form->SetDataContext(study.get());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->IsLayoutWorkRunning(); }, 60000));
    }

    // Whether the status line has shown the text (its notices arrive through the event loop).
    bool Said(const char* text)
    {
        QCoreApplication::processEvents();
        return services.StatusTexts().contains(QString::fromLatin1(text));
    }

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
    emit form->StudyNameTextBox()->textEdited(QStringLiteral("Stations 2024"));
    EXPECT_EQ(study->Name(), "Stations 2024");

    // The user picks the second zodiac; the study takes its value.
    emit form->ZodiacDropdown()->SelectedIndexChanged(1);
    EXPECT_EQ(study->ZodiacSystemValue(), study->ZodiacSystemItems()[1].Value);

    // A date picked keeps the study's time of day; an emptied box changes nothing.
    emit form->EndDateBoxPicker()->DateTimeChanged(QDate(2024, 3, 5));
    EXPECT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2024, 3, 5));
    emit form->EndDateBoxPicker()->DateTimeChanged(std::nullopt);
    EXPECT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2024, 3, 5));
}

// The rows are the description's, in its order, each with its label and its control.
TEST_F(StudyFormTest, TheSettingsRowsAreTheDescriptionsInItsOrder)
{
    form->show();
    QApplication::processEvents();
    ASSERT_EQ(form->Rows().size(), form->Description().SettingRows.size());
    int above = -1;
    for (std::size_t index = 0; index < form->Rows().size(); ++index) {
        const StudyForm::BuiltRow& row = form->Rows()[index];
        EXPECT_EQ(row.Row, &form->Description().SettingRows[index]);
        const int top = row.Input->mapTo(form.get(), QPoint()).y();
        EXPECT_GT(top, above) << row.Row->Label.toStdString();
        above = top;
    }
    EXPECT_EQ(form->Input(SettingKind::EventType)->objectName(), "EventTypeDropdown");
    EXPECT_EQ(form->Input(SettingKind::StartTime), nullptr);
    EXPECT_EQ(form->LocationDropdown()->objectName(), "LocationDropdown");
    EXPECT_EQ(form->EphemerisPresetsMenu()->objectName(), "EphemerisPresetsFlyoutMenu");
    QStringList labels;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->property("styleClass").toString() == "regularLabel")
            labels.append(label->text());
    EXPECT_EQ(labels, (QStringList{"Study Name", "Location", "Zodiac", "Coord. Origin", "Ref. Plane", "Start Date",
                                   "End Date", "Event Type"}));
}

TEST_F(StudyFormTest, RelabelsThePlaneColumnsOnEveryPlaneChangeUntilCleanedUp)
{
    form->SetDataContext(study.get());
    EXPECT_EQ(form->Grid()->ColumnHeader(3), "Body Longitude");
    study->SetReferencePlane(ReferencePlane::Equatorial);
    EXPECT_EQ(form->Grid()->ColumnHeader(3), "Body Right Asc");
    EXPECT_EQ(form->Grid()->ColumnIdentifier(3), "EventMetrics[1]");

    form->Cleanup();
    study->SetReferencePlane(ReferencePlane::Ecliptic);
    EXPECT_EQ(form->Grid()->ColumnHeader(3), "Body Right Asc") << "a form no longer showing the study still follows it";
    EXPECT_EQ(form->Grid()->ItemsSource(), nullptr);
}

TEST_F(StudyFormTest, TheRunBarFollowsTheStudyFromEditableToComplete)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return test::DailyEvents(3); };
    form->SetDataContext(study.get());
    EXPECT_FALSE(form->RunButton()->isHidden());
    EXPECT_TRUE(form->RunButton()->isEnabled());
    EXPECT_TRUE(form->FindButton()->isHidden());
    EXPECT_FALSE(form->ExportButton()->isEnabled());
    EXPECT_FALSE(form->UnlockButton()->isEnabled());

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

// Compile is offered only for a filter not yet compiled: not while the filter is empty, from
// the moment a new study shows.
TEST_F(StudyFormTest, CompileIsDisabledWhileTheFilterIsEmpty)
{
    form->SetDataContext(study.get());
    EXPECT_FALSE(form->CompileButton()->isEnabled());

    study->SetFilterScript(QStringLiteral("true"));
    EXPECT_TRUE(form->CompileButton()->isEnabled());
    study->SetFilterScript(QString());
    EXPECT_FALSE(form->CompileButton()->isEnabled());
}

// A date typed but not yet committed (the box still has the focus) is what Run runs with.
TEST_F(StudyFormTest, RunCommitsTheDateStillBeingTyped)
{
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->SetDataContext(study.get());
    DateBoxPicker* end = form->EndDateBoxPicker();
    end->TextBox()->setFocus();
    ASSERT_TRUE(end->TextBox()->hasFocus());
    end->TextBox()->selectAll();
    QTest::keyClicks(end->TextBox(), QDate(2024, 1, 20).toString(end->ShortDateFormat()));
    ASSERT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2024, 2, 1));
    form->RunButton()->click();
    EXPECT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2024, 1, 20));
}

// The lamp is transparent while the filter is empty and fades in (0.3 s) once there is one.
TEST_F(StudyFormTest, TheFilterLampFadesInWithAFilterAndOutWithoutOne)
{
    form->SetDataContext(study.get());
    OpacityFader* fader = OpacityFader::Of(form->FilterStatus());
    EXPECT_EQ(fader->Opacity(), 0.0);
    study->SetFilterScript(QStringLiteral("true"));
    EXPECT_EQ(fader->TargetOpacity(), 1.0);
    EXPECT_EQ(fader->Duration(), 300);
    EXPECT_FALSE(form->FilterStatus()->isHidden());
    study->SetFilterScript(QString());
    EXPECT_EQ(fader->TargetOpacity(), 0.0);
}

// The layout button hangs from the grid's top right corner.
TEST_F(StudyFormTest, TheLayoutButtonSitsAtTheGridsTopRight)
{
    form->show();
    form->SetDataContext(study.get());
    QApplication::processEvents();
    const QRect grid(form->Grid()->mapTo(form.get(), QPoint()), form->Grid()->size());
    const QRect button(form->LayoutButton()->mapTo(form.get(), QPoint()), form->LayoutButton()->size());
    EXPECT_EQ(button.top(), grid.top());
    EXPECT_EQ(button.right(), grid.right());
}

TEST_F(StudyFormTest, ApplyingADefaultLayoutThatWasNeverSavedKeepsTheStudysLayout)
{
    form->SetDataContext(study.get());
    form->Grid()->SetColumnVisible(2, false);
    form->Grid()->SaveLayout();
    const auto before = study->DataGridLayout().ColumnLayouts();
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
    form->Grid()->SetColumnVisible(2, false);
    Await(form->LayoutButton()->ApplyDefaultLayout());
    EXPECT_TRUE(Said("Layout Applied"));
    EXPECT_TRUE(form->Grid()->IsColumnVisible(2));
}

// A default layout file the user made read-only is not replaced; the error says which file and
// why under the usual notice, and no "Layout Saved" is shown.
TEST_F(StudyFormTest, SavingOverAReadOnlyDefaultLayoutSaysWhichFileAndWhy)
{
    form->SetDataContext(study.get());
    const QString path = form->DataGridLayoutManager()->FilePath();
    Await(form->LayoutButton()->SaveDefaultLayout());
    ASSERT_TRUE(Said("Layout Saved"));
    const QByteArray stored = test::BytesOf(path);
    test::ProtectFile(path, stored);

    form->Grid()->SetColumnVisible(2, false);
    Await(form->LayoutButton()->SaveDefaultLayout());
    QCoreApplication::processEvents();
    EXPECT_EQ(services.StatusTexts().count(QStringLiteral("Layout Saved")), 1);
    ASSERT_EQ(services.Dialogs->CountOf(test::DialogKind::Error), 1);
    const test::DialogCall error = services.Dialogs->CallsOf(test::DialogKind::Error).back();
    EXPECT_EQ(error.Title, "Error");
    EXPECT_TRUE(error.Message.startsWith(QString::fromLatin1(DataGridLayoutMenuButton::SaveError) + QStringLiteral("\r\n")))
        << error.Message.toStdString();
    EXPECT_TRUE(error.Message.contains(QDir::toNativeSeparators(path))) << error.Message.toStdString();
    EXPECT_TRUE(error.Message.contains(QStringLiteral("read-only"))) << error.Message.toStdString();
    EXPECT_EQ(test::BytesOf(path), stored);
}

// A default layout file that cannot be read (here a folder at its name) fails the layout's
// apply on the form's opening and on the layout button alike, and each error says why,
// naming the file, under its notice; before, only a failed save said why. Each way's error is
// found by its notice: the layout read that the first form's data context started may fail
// too, and its error may come late.
TEST_F(StudyFormTest, AFailedApplyOfTheDefaultLayoutSaysWhichFileAndWhy)
{
    form->SetDataContext(study.get());
    const QString path = form->DataGridLayoutManager()->FilePath();
    ASSERT_TRUE(QDir().mkpath(path));
    const struct {
        const char* Name;
        const char* Notice;
        bool ByButton;
    } ways[] = {{"OnOpening", GeneratorStudyViewBase::ApplyLayoutError, false},
                {"ByTheButton", DataGridLayoutMenuButton::ApplyError, true}};
    const auto errorsUnder = [this](const char* notice) {
        QStringList messages;
        for (const test::DialogCall& call : services.Dialogs->CallsOf(test::DialogKind::Error))
            if (call.Message.startsWith(QString::fromLatin1(notice) + QStringLiteral("\r\n")))
                messages << call.Message;
        return messages;
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        const qsizetype before = errorsUnder(way.Notice).size();
        const qsizetype openingsBefore = errorsUnder(GeneratorStudyViewBase::ApplyLayoutError).size();
        study = std::make_unique<test::ScriptedStudyViewModel>(model, recording.Bundle());
        form = std::make_unique<StudyForm>(ScriptedDescription());
        ShowStudyAndSettle();
        // The form's opening fails its apply first; the button's apply then fails on its own.
        test::WaitOrAbort(
            [&] { return errorsUnder(GeneratorStudyViewBase::ApplyLayoutError).size() > openingsBefore; },
            "the opening's error");
        if (way.ByButton)
            Await(form->LayoutButton()->ApplyDefaultLayout());
        test::WaitOrAbort([&] { return errorsUnder(way.Notice).size() > before; }, "the way's error");
        const QString error = errorsUnder(way.Notice).back();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    }
    QDir(path).removeRecursively();
}

// A form that goes while its layout button writes or reads the default layout (a new
// workspace, a deleted study) leaves the manager to the file work: the file is still written
// or read, the outcome still shown, and the manager goes when that work ends.
TEST_F(StudyFormTest, SavingTheDefaultLayoutOutlivesTheForm)
{
    ShowStudyAndSettle();
    const std::weak_ptr<DataGridLayoutManager> manager = form->DataGridLayoutManager();
    const QString path = form->DataGridLayoutManager()->FilePath();
    // The write waits before it replaces the file until the form is gone, however fast the
    // disk: a write that ended first would leave nothing to outlive.
    std::binary_semaphore formGone(0);
    FileStore::SetBeforeReplaceHookForTesting([&formGone](const QString&) { formGone.acquire(); });
    QCoro::Task<> saving = form->LayoutButton()->SaveDefaultLayout();
    form.reset();
    EXPECT_FALSE(manager.expired()) << "the manager went while its file was being written";
    formGone.release();

    Await(std::move(saving));
    FileStore::SetBeforeReplaceHookForTesting({});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(Said("Layout Saved"));
    EXPECT_TRUE(manager.expired());
}

TEST_F(StudyFormTest, ApplyingTheDefaultLayoutOutlivesTheForm)
{
    form->SetDataContext(study.get());
    Await(form->LayoutButton()->SaveDefaultLayout());
    // A new form over a study with a layout of its own has not read the default: applying it
    // reads the file.
    form->Grid()->SaveLayout();
    form = std::make_unique<StudyForm>(ScriptedDescription());
    ShowStudyAndSettle();
    const std::weak_ptr<DataGridLayoutManager> manager = form->DataGridLayoutManager();
    // The read of the default layout waits, once its file is open, until the form is gone, so
    // the read cannot end before: a read that ended first would leave nothing to outlive.
    const QString path = form->DataGridLayoutManager()->FilePath();
    std::binary_semaphore opened(0);
    std::binary_semaphore formGone(0);
    FileStore::SetBeforeReadHookForTesting([&](const QString& read) {
        if (read != path)
            return;
        opened.release();
        formGone.acquire();
    });
    QCoro::Task<> applying = form->LayoutButton()->ApplyDefaultLayout();
    test::WaitOrAbort([&] { return opened.try_acquire(); }, "the default layout to be read");
    form.reset();
    EXPECT_FALSE(manager.expired()) << "the manager went while its file was being read";
    formGone.release();

    Await(std::move(applying));
    FileStore::SetBeforeReadHookForTesting({});
    QFile::remove(path);
    EXPECT_TRUE(Said("Layout Applied"));
    EXPECT_TRUE(manager.expired());
}

// A window lower than a form's settings, lists and filter need at their smallest: the settings
// column scrolls, and each box of it keeps the height it has in a window tall enough for all.
class LowStudyFormTest : public testing::TestWithParam<std::string> {};

// The form inside a window of the given height, as the main window holds it: a top-level form
// would grow to fit.
struct FormInWindow {
    explicit FormInWindow(int height)
        : Form(*new StudyForm(*StudyFormDescriptions::ByStem(QString::fromStdString(
                                  LowStudyFormTest::GetParam())),
                              &Window))
    {
        Window.resize(900, height);
        Form.setGeometry(0, 0, 900, height);
        Window.show();
        QApplication::processEvents();
    }
    QWidget Window;
    StudyForm& Form;
};

TEST_P(LowStudyFormTest, NoSettingIsSqueezedInAWindowTooLowForTheColumn)
{
    test::ViewsTestServices services;
    const FormInWindow tall(1600);
    const FormInWindow low(420);
    const std::vector<StudyForm::BuiltRow>& tallRows = tall.Form.Rows();
    const std::vector<StudyForm::BuiltRow>& lowRows = low.Form.Rows();
    ASSERT_EQ(lowRows.size(), tallRows.size());
    for (std::size_t i = 0; i < lowRows.size(); ++i) {
        if (!lowRows[i].Input->isVisibleTo(&low.Form))
            continue;
        EXPECT_EQ(lowRows[i].Input->height(), tallRows[i].Input->height()) << lowRows[i].Row->Label.toStdString();
    }
    EXPECT_EQ(low.Form.FilterEditor()->height(), StudyForm::EventFilterControlHeight);
    EXPECT_EQ(low.Form.CompileButton()->height(), tall.Form.CompileButton()->height());
}

std::vector<std::string> EveryFormStem()
{
    std::vector<std::string> stems;
    for (const StudyFormDescription& description : StudyFormDescriptions::All())
        stems.push_back(description.Stem.toStdString());
    return stems;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, LowStudyFormTest, testing::ValuesIn(EveryFormStem()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace orbalt
