#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "TestSupport.h"
#include "controls/DateBoxPicker.h"
#include "controls/InputError.h"
#include "controls/LocaleScope.h"
#include "controls/Logic/DateFieldFormats.h"
#include "documents/DefaultSettingsJson.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "Views/DialogAnswerer.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/Tools/DefaultSettingsEditorApp.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

enum class Block { Application, Workspace };
enum class FirstRefused { Start, End };

// A date refused against the other date of its block, then the other date moved twice: first
// not far enough, then far enough for the refused date to fit.
struct DatePairCase {
    const char* Name;
    const char* Locale;
    Block Settings;
    FirstRefused Refused;
};

const DatePairCase DatePairCases[] = {
    {"ApplicationStartAfterEnd_en_US", "en_US", Block::Application, FirstRefused::Start},
    {"ApplicationEndBeforeStart_en_US", "en_US", Block::Application, FirstRefused::End},
    {"WorkspaceStartAfterEnd_en_US", "en_US", Block::Workspace, FirstRefused::Start},
    {"WorkspaceEndBeforeStart_en_US", "en_US", Block::Workspace, FirstRefused::End},
    {"ApplicationStartAfterEnd_de_DE", "de_DE", Block::Application, FirstRefused::Start},
    {"WorkspaceEndBeforeStart_de_DE", "de_DE", Block::Workspace, FirstRefused::End},
};

void PrintTo(const DatePairCase& pairCase, std::ostream* out)
{
    *out << pairCase.Name;
}

// The date alone, as a failure reads it ("2030-01-31").
std::string DateOf(const LocalDateTime& value)
{
    return QDate(value.Year(), value.Month(), value.Day()).toString(Qt::ISODate).toStdString();
}

std::string Iso(const QDate& date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// A date and time as a failure reads it.
std::string Text(const LocalDateTime& value)
{
    return QStringLiteral("%1T%2:%3:%4")
        .arg(QString::fromStdString(DateOf(value)))
        .arg(value.Hour(), 2, 10, QChar(u'0'))
        .arg(value.Minute(), 2, 10, QChar(u'0'))
        .arg(value.Second(), 2, 10, QChar(u'0'))
        .toStdString();
}

// The real editor over the application's main window, offscreen, in a culture.
class DefaultSettingsEditorDatesTest : public testing::TestWithParam<DatePairCase> {
protected:
    void SetUp() override
    {
        locale_ = std::make_unique<test::LocaleScope>(GetParam().Locale);
        AppOptions options = sandbox_.Options();
        options.MessageDialogs = nullptr;
        app_ = test::StartWithRealWindows(options);
        ASSERT_NE(app_, nullptr);
        editor_ = test::OpenDefaultSettingsEditor(*app_);
        ASSERT_NE(editor_, nullptr);
    }

    void TearDown() override
    {
        test::HideTopLevelWindows();
        app_.reset();
        locale_.reset();
    }

    bool InWorkspace() const { return GetParam().Settings == Block::Workspace; }
    DefaultSettingsViewModel& Settings() const
    {
        return InWorkspace() ? *editor_->ViewModel()->WorkspaceSettings() : *editor_->ViewModel()->ApplicationSettings();
    }
    DateBoxPicker* Box(const char* field) const
    {
        const QString name = QLatin1String(InWorkspace() ? "Ws" : "App") + QLatin1String(field);
        return editor_->findChild<DateBoxPicker*>(name);
    }

    // Types the date over the box's text as the user writes it in the culture, and ends the
    // edit with Enter.
    static void Type(DateBoxPicker* box, const QDate& date)
    {
        box->TextBox()->setFocus(Qt::MouseFocusReason);
        box->TextBox()->selectAll();
        QTest::keyClicks(box->TextBox(), DateFieldFormats::FormatShortDate(date, box->ShortDateFormat()));
        QTest::keyClick(box->TextBox(), Qt::Key_Return);
    }

    // Save as the button gives it, once its write has ended: the settings as stored.
    DefaultSettingsModel SaveAndReadBack()
    {
        editor_->SaveButton()->click();
        test::WaitOrAbort([this] { return !editor_->ViewModel()->SaveCommand()->IsRunning(); }, "the save to end");
        test::WaitOrAbort([] { return FileStore::WaitForWrites(20); }, "the file writes to end");
        if (InWorkspace())
            return app_->MainViewModel()->WorkspaceViewModel()->DefaultSettingsModel();
        QFile file(QDir(sandbox_.ProductFolder()).filePath(QStringLiteral("DefaultSettings.json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        const auto stored = DefaultSettingsJson::ReadDocument(text, [] { return DefaultSettingsModel(); });
        EXPECT_TRUE(stored.has_value()) << text;
        return stored.value_or(DefaultSettingsModel());
    }

    std::unique_ptr<test::LocaleScope> locale_;
    test::AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    DefaultSettingsEditorWindow* editor_ = nullptr;
};

// When a move of the other date makes a refused date fit, the date the box shows is the one the
// block takes and Save writes; until then the box keeps its mark and the block its old date.
TEST_P(DefaultSettingsEditorDatesTest, ARefusedDateThatComesToFitIsTheDateStored)
{
    const bool startRefused = GetParam().Refused == FirstRefused::Start;
    DateBoxPicker* start = Box("StartDateBoxPicker");
    DateBoxPicker* end = Box("EndDateBoxPicker");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    DefaultSettingsViewModel& settings = Settings();
    const LocalDateTime oldStart = settings.StartDateTime();
    const LocalDateTime oldEnd = settings.EndDateTime();
    ASSERT_TRUE(oldStart < oldEnd) << Text(oldStart) << " " << Text(oldEnd);
    DateBoxPicker* refused = startRefused ? start : end;
    DateBoxPicker* other = startRefused ? end : start;
    const auto refusedStored = [&] { return startRefused ? settings.StartDateTime() : settings.EndDateTime(); };
    const auto otherStored = [&] { return startRefused ? settings.EndDateTime() : settings.StartDateTime(); };
    const LocalDateTime refusedOld = refusedStored();
    // A start a month after the end, or an end a month before the start.
    const QDate endDate(oldEnd.Year(), oldEnd.Month(), oldEnd.Day());
    const QDate startDate(oldStart.Year(), oldStart.Month(), oldStart.Day());
    const QDate refusedDate = startRefused ? endDate.addDays(30) : startDate.addDays(-30);
    const QDate notFarEnough = startRefused ? endDate.addDays(10) : startDate.addDays(-10);
    const QDate farEnough = startRefused ? endDate.addYears(10) : startDate.addYears(-10);

    Type(refused, refusedDate);
    EXPECT_TRUE(InputError::Has(refused));
    EXPECT_EQ(Text(refusedStored()), Text(refusedOld));

    Type(other, notFarEnough);
    EXPECT_EQ(DateOf(otherStored()), Iso(notFarEnough));
    EXPECT_TRUE(InputError::Has(refused)) << "the refused date still does not fit";
    EXPECT_EQ(Text(refusedStored()), Text(refusedOld));

    Type(other, farEnough);
    EXPECT_FALSE(InputError::Has(refused));
    EXPECT_FALSE(InputError::Has(other));
    EXPECT_EQ(refused->TextBox()->text(), DateFieldFormats::FormatShortDate(refusedDate, refused->ShortDateFormat()));
    EXPECT_EQ(DateOf(refusedStored()), Iso(refusedDate));
    EXPECT_EQ(refusedStored().Hour(), refusedOld.Hour());
    EXPECT_EQ(DateOf(otherStored()), Iso(farEnough));

    const DefaultSettingsModel saved = SaveAndReadBack();
    EXPECT_EQ(Text(saved.StartDateTime), Text(settings.StartDateTime()));
    EXPECT_EQ(Text(saved.EndDateTime), Text(settings.EndDateTime()));
    EXPECT_EQ(DateOf(startRefused ? saved.StartDateTime : saved.EndDateTime), Iso(refusedDate));
}

// A refused date the user then overtypes with a text that is no date is not taken when the
// other date moves: the block keeps its date and the box its mark.
TEST_P(DefaultSettingsEditorDatesTest, ARefusedDateOvertypedWithNoDateIsNotTaken)
{
    const bool startRefused = GetParam().Refused == FirstRefused::Start;
    DateBoxPicker* refused = Box(startRefused ? "StartDateBoxPicker" : "EndDateBoxPicker");
    DateBoxPicker* other = Box(startRefused ? "EndDateBoxPicker" : "StartDateBoxPicker");
    ASSERT_NE(refused, nullptr);
    ASSERT_NE(other, nullptr);
    DefaultSettingsViewModel& settings = Settings();
    const auto refusedStored = [&] { return startRefused ? settings.StartDateTime() : settings.EndDateTime(); };
    const LocalDateTime refusedOld = refusedStored();
    const LocalDateTime otherOld = startRefused ? settings.EndDateTime() : settings.StartDateTime();
    const QDate otherDate(otherOld.Year(), otherOld.Month(), otherOld.Day());

    Type(refused, otherDate.addDays(startRefused ? 30 : -30));
    ASSERT_TRUE(InputError::Has(refused));
    refused->TextBox()->setFocus(Qt::MouseFocusReason);
    refused->TextBox()->selectAll();
    QTest::keyClicks(refused->TextBox(), QStringLiteral("99"));
    QTest::keyClick(refused->TextBox(), Qt::Key_Return);
    ASSERT_TRUE(refused->HasInvalidText());

    Type(other, otherDate.addYears(startRefused ? 10 : -10));
    EXPECT_EQ(Text(refusedStored()), Text(refusedOld));
    EXPECT_TRUE(InputError::Has(refused));
}

// A refused date is never closed away unseen, whether the block has other edits or none:
// Save and every way of closing leave the window open with the refused box holding the
// keyboard and its reason on the window's line; Escape in that box gives the date up, and
// the window then saves and closes as before.
TEST_P(DefaultSettingsEditorDatesTest, ARefusedDateHoldsSaveAndEveryCloseUntilGivenUp)
{
    const bool startRefused = GetParam().Refused == FirstRefused::Start;
    DateBoxPicker* refused = Box(startRefused ? "StartDateBoxPicker" : "EndDateBoxPicker");
    DateBoxPicker* other = Box(startRefused ? "EndDateBoxPicker" : "StartDateBoxPicker");
    ASSERT_NE(refused, nullptr);
    ASSERT_NE(other, nullptr);
    auto* reason = editor_->findChild<QLabel*>(QStringLiteral("RefusalText"));
    ASSERT_NE(reason, nullptr);
    DefaultSettingsViewModel& settings = Settings();
    const auto refusedStored = [&] { return startRefused ? settings.StartDateTime() : settings.EndDateTime(); };
    const LocalDateTime refusedOld = refusedStored();
    const LocalDateTime otherOld = startRefused ? settings.EndDateTime() : settings.StartDateTime();
    const QDate otherDate(otherOld.Year(), otherOld.Month(), otherOld.Day());
    QPointer<DefaultSettingsEditorWindow> editor = editor_;

    Type(refused, otherDate.addDays(startRefused ? 30 : -30));
    ASSERT_TRUE(InputError::Has(refused));
    ASSERT_FALSE(settings.IsDirty()) << "the refused date alone changes nothing";
    // The window's line names the box and its block.
    const QString why = QStringLiteral("%1 (%2): %3")
                            .arg(startRefused ? QStringLiteral("Start Date") : QStringLiteral("End Date"),
                                 InWorkspace() ? QStringLiteral("Workspace Defaults") : QStringLiteral("Application Defaults"),
                                 InputError::Reason(refused));

    const struct {
        const char* Way;
        std::function<void()> Close;
    } closes[] = {
        {"the close box", [&] { editor->close(); }},
        {"the Close button", [&] { editor->CloseButton()->click(); }},
        {"Escape in another box", [&] { QTest::keyClick(other->TextBox(), Qt::Key_Escape); }},
    };
    for (const auto& close : closes) {
        other->TextBox()->setFocus(Qt::MouseFocusReason);
        close.Close();
        ASSERT_TRUE(test::WaitUntil([&] { return editor == nullptr || !editor->ViewModel()->CloseCommand()->IsRunning(); }));
        test::RunPostedEvents();
        ASSERT_NE(editor, nullptr) << close.Way;
        EXPECT_TRUE(editor->isVisible()) << close.Way;
        EXPECT_TRUE(refused->TextBox()->hasFocus()) << close.Way;
        EXPECT_TRUE(InputError::Has(refused)) << close.Way;
        EXPECT_TRUE(reason->isVisibleTo(editor)) << close.Way;
        EXPECT_EQ(reason->text(), why) << close.Way;
    }

    // With another edit, Save writes nothing while the date is refused.
    settings.SetAspectOrb(settings.AspectOrb() + 1.25);
    ASSERT_TRUE(editor->SaveButton()->isEnabled());
    other->TextBox()->setFocus(Qt::MouseFocusReason);
    editor->SaveButton()->click();
    test::RunPostedEvents();
    EXPECT_FALSE(editor->ViewModel()->SaveCommand()->IsRunning());
    EXPECT_TRUE(settings.IsDirty());
    EXPECT_TRUE(refused->TextBox()->hasFocus());

    // Escape in the refused box gives its date up: the box shows the block's date again.
    QTest::keyClick(refused->TextBox(), Qt::Key_Escape);
    test::RunPostedEvents();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible()) << "the Escape that gives the date up closes nothing";
    EXPECT_FALSE(InputError::Has(refused));
    EXPECT_FALSE(reason->isVisibleTo(editor));
    EXPECT_EQ(refused->TextBox()->text(),
              DateFieldFormats::FormatShortDate(QDate(refusedOld.Year(), refusedOld.Month(), refusedOld.Day()),
                                                refused->ShortDateFormat()));
    const DefaultSettingsModel saved = SaveAndReadBack();
    EXPECT_FALSE(settings.IsDirty());
    EXPECT_EQ(Text(startRefused ? saved.StartDateTime : saved.EndDateTime), Text(refusedOld));
    editor->CloseButton()->click();
    EXPECT_TRUE(test::WaitUntil([&] { return editor == nullptr || !editor->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultSettingsEditorDatesTest, testing::ValuesIn(DatePairCases),
                         [](const testing::TestParamInfo<DatePairCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
