/*
 * Exercises the services that stand between the program and the clipboard, message boxes, file
 * pickers and name entry, and the drawing of window icons. Each service gets its window or
 * clipboard through a function, so a test can hand it a null pointer. QCoro::waitFor runs an event
 * loop until the task ends, so whatever answers a modal dialog has to be queued before the call.
 * Most picker tests pass a runner that records the request, while the save tests put up the real
 * file dialog.
 */
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainterPath>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include "base/Errors.h"
#include "controls/Dialogs/ClipboardService.h"
#include "controls/Dialogs/MessageDialog.h"
#include "controls/Dialogs/NameDataEntryDialog.h"
#include "controls/Dialogs/ShowMessageDialogService.h"
#include "controls/Dialogs/ShowWindowServiceBase.h"
#include "controls/Dialogs/IconHelper.h"
#include "support/NonFileEntry.h"

namespace orbalt {
namespace {

TEST(ClipboardService, WritesTextOrNothingWithoutAClipboard)
{
    // A marker that the two services below must leave alone: one has no function at all, the other
    // a function that returns null. Both tasks still finish without an error.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    ClipboardService none({});
    QCoro::waitFor(none.SetTextAsync(QStringLiteral("lost")));
    ClipboardService noWindow([] { return static_cast<QClipboard*>(nullptr); });
    QCoro::waitFor(noWindow.SetTextAsync(QStringLiteral("lost")));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
    ClipboardService service([] { return QApplication::clipboard(); });
    QCoro::waitFor(service.SetTextAsync(QStringLiteral("03/15/1980")));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "03/15/1980");
}

// The window service's own dialogs; the tool windows belong to the workspace's service.
class PickerWindows : public ShowWindowServiceBase {
public:
    using ShowWindowServiceBase::ShowWindowServiceBase;
    // These overrides are empty because no test here opens a tool window.
    void ShowDateCalculator() override {}
    void ShowLocationsEditor() override {}
    void ShowNatalRecordsEditor() override {}
    void ShowDefaultSettingsEditor() override {}
    void ShowAboutDialog() override {}
};

TEST(ShowWindowServiceBase, NoMainWindowIsACancelAndTheFilterNamesTheType)
{
    int shown = 0;
    ShowWindowServiceBase::PickerRequest seen;
    // Takes the place of the real picker: counts the calls, keeps the latest request and always
    // gives the same path. It holds references to the two locals above, so they must outlive the
    // services.
    auto runner = [&](QWidget*, const ShowWindowServiceBase::PickerRequest& request) -> std::optional<QString> {
        ++shown;
        seen = request;
        return QStringLiteral("/tmp/w.orbalt");
    };
    PickerWindows noWindow([] { return static_cast<QWidget*>(nullptr); }, runner);
    EXPECT_FALSE(QCoro::waitFor(noWindow.ShowOpenFileDialogAsync("Open Workspace", "Orbalt Workspace Files",
                                                                 {"*.orbalt"}, {"application/json"}, {"public.json"})));
    // Without a window the call comes back empty before the runner is reached, so the caller sees
    // the same as after a cancel.
    EXPECT_EQ(shown, 0);
    QWidget window;
    PickerWindows service([&window] { return &window; }, runner);
    EXPECT_EQ(QCoro::waitFor(service.ShowSaveFileDialogAsync("Export Events", "Mars.csv", ".csv", "CSV Files",
                                                             {"*.csv"}, {"text/csv"}, {"public.json"})),
              QStringLiteral("/tmp/w.orbalt"));
    EXPECT_TRUE(seen.Save);
    // The type's name and its patterns are joined into one line: "CSV Files" and "*.csv" give "CSV
    // Files (*.csv)". With an empty name, as checked below, only the bracketed part is left, with
    // no blank before it.
    EXPECT_EQ(seen.Filters, QStringList{"CSV Files (*.csv)"});
    EXPECT_EQ(seen.SuggestedFileName.toStdString(), "Mars.csv");
    EXPECT_EQ(ShowWindowServiceBase::FilterOf(QString(), {"*.csv"}).toStdString(), "(*.csv)");
    // Several types: one filter line each, in the order offered.
    QCoro::waitFor(service.ShowOpenFileDialogAsync(
        "Select CSV File to Import", {{"CSV Files", {"*.csv"}, {}, {}}, {"All Files", {"*.*"}, {}, {}}}));
    EXPECT_FALSE(seen.Save);
    EXPECT_EQ(seen.Filters, (QStringList{"CSV Files (*.csv)", "All Files (*.*)"}));
    // An empty window function is refused at construction, unlike the clipboard service, which
    // accepts one and writes nothing.
    EXPECT_THROW(PickerWindows({}, runner), ArgumentNullError);
}

// Answers the next modal dialog as a user would, once it is up.
template <typename Dialog, typename Answer>
void AnswerNextDialog(Answer answer)
{
    // The zero timer fires from the event loop the dialog runs, so this must be called before the
    // dialog is shown. The answer is copied into the lambda because this function has returned by
    // then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(ShowMessageDialogService, GivesTheAnswerOfTheButton)
{
    QWidget window;
    ShowMessageDialogService dialogs([&window] { return &window; });
    AnswerNextDialog<MessageDialog>([](MessageDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Confirmation Request");
        dialog.Button(QStringLiteral("Yes"))->click();
    });
    EXPECT_EQ(QCoro::waitFor(dialogs.ShowYesNoDialogAsync("Confirmation Request", "Delete the selected study?")),
              MessageDialogResponse::Yes);
    // Closing the window without a button counts as Cancel when the dialog offers one.
    AnswerNextDialog<MessageDialog>([](MessageDialog& dialog) { dialog.close(); });
    EXPECT_EQ(QCoro::waitFor(dialogs.ShowYesNoCancelDialogAsync("Unsaved Changes", "Save?")),
              MessageDialogResponse::Cancel);
    AnswerNextDialog<MessageDialog>([](MessageDialog& dialog) {
        EXPECT_EQ(dialog.Type(), MessageDialogType::Error);
        dialog.Button(QStringLiteral("Ok"))->click();
    });
    QCoro::waitFor(dialogs.ShowErrorDialogAsync("Error Message", "Failed"));
}

struct SaveOverCase {
    const char* Name;
    // Makes what is at the chosen name.
    bool (*Make)(const QString& path);
    // Whether the picker asks before it is chosen.
    bool Asked;
};

void PrintTo(const SaveOverCase& c, std::ostream* out) { *out << c.Name; }

bool MakeFile(const QString& path)
{
    // True only when both bytes were accepted; the file is closed as the object goes out of scope.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("{}") == 2;
}
// The first argument is the target and the second the link, so the chosen name exists but leads to
// a device.
bool MakeLinkToADevice(const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }

class SavePickerTest : public testing::TestWithParam<SaveOverCase> {};

// The save picker asks before a file is saved over; what no save replaces (a pipe, a socket, a
// link to a device) is chosen without the question, for the save to name it.
TEST_P(SavePickerTest, AsksOnlyOverWhatASaveReplaces)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Chart.orbalt"));
    ASSERT_TRUE(GetParam().Make(path));
    QWidget window;
    // No runner is passed, so the service shows its own QFileDialog, which the timer below finds
    // as the active modal widget.
    PickerWindows service([&window] { return &window; });
    bool asked = false;
    // Two timers, one inside the other: accept() may run the question's own event loop and not
    // return until it is answered, so the answer has to be queued before accept() is called.
    // Without a question the inner cast gives null and the flag stays false.
    QTimer::singleShot(0, [&] {
        auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        // The question, when there is one, is answered Yes.
        QTimer::singleShot(0, [&] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                question->button(QMessageBox::Yes)->click();
            }
        });
        picker->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs, with its check for an existing file.
        static_cast<QDialog*>(picker)->accept();
        // A picker still up after that was not accepted.
        if (picker->isVisible())
            picker->reject();
    });
    const std::optional<QString> chosen = QCoro::waitFor(service.ShowSaveFileDialogAsync(
        "Save Workspace", "Chart", ".orbalt", "Orbalt Workspace Files", {"*.orbalt"}, {}, {}));
    EXPECT_EQ(asked, GetParam().Asked);
    // The path is handed back in each case, asked or not: for entries that are no plain file the
    // picker leaves the refusal to the save.
    EXPECT_EQ(chosen, std::optional<QString>(path));
}

INSTANTIATE_TEST_SUITE_P(Entries, SavePickerTest,
                         testing::Values(SaveOverCase{"File", MakeFile, true},
                                         SaveOverCase{"NamedPipe", test::MakePipe, false},
                                         SaveOverCase{"Socket", test::MakeSocket, false},
                                         SaveOverCase{"LinkToADevice", MakeLinkToADevice, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ShowWindowServiceBase, NameEntryGivesTheSavedName)
{
    QWidget window;
    PickerWindows service([&window] { return &window; });
    AnswerNextDialog<NameDataEntryDialog>([](NameDataEntryDialog& dialog) {
        EXPECT_EQ(dialog.TextBox()->text().toStdString(), "Classic");
        // The blanks at both ends are typed on purpose: the name returned must come back without
        // them.
        dialog.TextBox()->setText(QStringLiteral(" Classic II "));
        dialog.SubmitButton()->click();
    });
    EXPECT_EQ(QCoro::waitFor(service.ShowNameEntryDialogAsync(QStringLiteral("Classic"))).toStdString(), "Classic II");
}

TEST(IconHelper, ScalesTheGeometryIntoTheIconCentred)
{
    QPainterPath tall;
    tall.addRect(QRectF(0, 0, 10, 20));
    // A margin of 0.1 takes 3.2 of the 32 pixels and leaves 28.8 for the longer side. The scale is
    // 28.8 / 20 = 1.44, so the width of 10 becomes 14.4.
    const QImage image = IconHelper::Render(tall, 0.1, Qt::black).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // 14.4 x 28.8 pixels centred: 8.8 free at each side, 1.6 above and below.
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
    // The shape covers 8.8 to 23.2 across, so columns 7 and 24 are empty and column 10 is filled.
    // Downwards it starts at 1.6: row 0 is empty and row 2 full, while row 1 is covered in part
    // and therefore not checked.
    EXPECT_EQ(qAlpha(image.pixel(7, 16)), 0);
    EXPECT_EQ(qAlpha(image.pixel(24, 16)), 0);
    EXPECT_EQ(qAlpha(image.pixel(10, 16)), 255);
    EXPECT_EQ(qAlpha(image.pixel(16, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 2)), 255);
    // Without a margin the height fills the icon, so even the top row is covered.
    const QImage full = IconHelper::Render(tall, 0.0, Qt::black).toImage();
    EXPECT_EQ(qAlpha(full.pixel(16, 0)), 255);
    // An empty path has no size to scale from and gives a null image; an unknown geometry name
    // likewise gives a null icon instead of an error.
    EXPECT_TRUE(IconHelper::Render(QPainterPath(), 0.1, Qt::black).isNull());
    EXPECT_TRUE(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("NoSuchGeometry"), 0.1).isNull());
    EXPECT_FALSE(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("QuestionDialogGeometry"), 0.1).isNull());
}

}  // namespace
}  // namespace orbalt
