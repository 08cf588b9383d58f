#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoro/QCoroFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "base/Errors.h"
#include "natal_locations/INatalRecordsExchangeService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "support/ErrorSinkRecorder.h"
#include "support/HangGuard.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

// The file read or write an import or export waits on, as a slow disk would keep it waiting,
// and what became of it.
struct ExchangeStep {
    QPromise<void> End;
    bool Fails = false;
    bool Started = false;
    bool Done = false;
};

// CSV files whose read or write ends when the test ends it.
class GatedExchange final : public INatalRecordsExchangeService {
public:
    explicit GatedExchange(ExchangeStep& step) : step_(step) {}

    QCoro::Task<NatalRecordsImport> ImportFromCsvAsync(QString) override
    {
        QCoro::Task<> passing = Pass(step_);
        co_await std::move(passing);
        NatalRecordsImport import;
        import.Records.emplace_back("Imported", test::Local(1990, 3, 4, 5, 6, 7), "Europe/Paris", "Paris", 48.85, 2.35,
                                    35);
        co_return import;
    }

    QCoro::Task<> ExportToCsvAsync(QString, std::vector<NatalRecord>) override
    {
        QCoro::Task<> passing = Pass(step_);
        co_await std::move(passing);
    }

private:
    static QCoro::Task<> Pass(ExchangeStep& step)
    {
        step.Started = true;
        QFuture<void> end = step.End.future();
        co_await end;
        step.Done = true;
        if (step.Fails)
            throw IOError("The disk is full.");
    }

    ExchangeStep& step_;
};

enum class FileWork { Import, Export };

struct GoneCase {
    const char* Name;
    FileWork Work;
    bool Fails;
    // What a Close given while the work runs shows, in order, once the work has ended and
    // before the window closes.
    std::vector<test::DialogKind> ShownBeforeClosing;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.Name; }

// A natal records editor whose window closes, deleting it, while its import or export waits
// on the file.
class NatalRecordsEditorGone : public testing::TestWithParam<GoneCase> {
protected:
    NatalRecordsEditorGone()
    {
        step_.End.start();
        records_->Assign({NatalRecord("Ada", test::Local(1815, 12, 10, 12), "Europe/London", "London", 51.5, -0.12, 11)});
    }

    QObject window_;
    QTemporaryDir folder_;
    std::shared_ptr<NatalRecordsDataService> records_ =
        std::make_shared<NatalRecordsDataService>(folder_.filePath("VexoData"), test::Lookup());
    std::shared_ptr<test::ScriptedDialogService> dialogs_ = std::make_shared<test::ScriptedDialogService>();
    ExchangeStep step_;
    std::shared_ptr<GatedExchange> exchange_ = std::make_shared<GatedExchange>(step_);
    test::ErrorSinkRecorder errors_;
};

// The read or write ends all the same, and nothing touches the editor that is gone: no rows
// join it, no message is shown over its window.
TEST_P(NatalRecordsEditorGone, TheFileWorkEndsAndTheEditorIsLeftAlone)
{
    const GoneCase& gone = GetParam();
    QPointer<NatalRecordsEditorViewModel> editor =
        new NatalRecordsEditorViewModel(&window_, records_, dialogs_, exchange_, dialogs_, test::Lookup());
    const QString path = folder_.filePath("records.csv");
    if (gone.Work == FileWork::Import) {
        dialogs_->ChooseOpenFile(path);
        editor->ImportNatalRecordsCmd()->Execute({});
    } else {
        dialogs_->ChooseSaveFile(path);
        editor->ExportNatalRecordsCmd()->Execute({});
    }
    test::WaitOrAbort([this] { return step_.Started; }, "the file work to start");
    const std::size_t asked = dialogs_->Calls().size();

    delete editor.data();
    step_.Fails = gone.Fails;
    step_.End.finish();
    test::WaitOrAbort([this] { return step_.Done; }, "the file work to end");
    test::ProcessEvents();

    EXPECT_EQ(dialogs_->Calls().size(), asked) << "a message over a window that is gone";
    EXPECT_TRUE(errors_.Errors().empty());
}

// Close while the work runs: the window stays until the work has ended, so that its message
// shows over the editor and the rows an import brought are asked about.
TEST_P(NatalRecordsEditorGone, ACloseWaitsForTheFileWork)
{
    const GoneCase& gone = GetParam();
    NatalRecordsEditorViewModel editor(&window_, records_, dialogs_, exchange_, dialogs_, test::Lookup());
    QSignalSpy closed(&editor, &NatalRecordsEditorViewModel::CloseRequested);
    const QString path = folder_.filePath("records.csv");
    if (gone.Work == FileWork::Import) {
        dialogs_->ChooseOpenFile(path);
        editor.ImportNatalRecordsCmd()->Execute({});
    } else {
        dialogs_->ChooseSaveFile(path);
        editor.ExportNatalRecordsCmd()->Execute({});
    }
    test::WaitOrAbort([this] { return step_.Started; }, "the file work to start");
    const std::size_t asked = dialogs_->Calls().size();
    dialogs_->AnswerYesNo(MessageDialogResponse::No);

    editor.CloseWindowCmd()->Execute({});
    for (int round = 0; round < 10; ++round)
        test::ProcessEvents();
    EXPECT_EQ(closed.count(), 0) << "closed before the file work ended";

    step_.Fails = gone.Fails;
    step_.End.finish();
    test::WaitOrAbort([&] { return closed.count() == 1; }, "the editor to close");
    std::vector<test::DialogKind> shown;
    for (std::size_t call = asked; call < dialogs_->Calls().size(); ++call)
        shown.push_back(dialogs_->Calls()[call].Kind);
    EXPECT_EQ(shown, gone.ShownBeforeClosing);
    EXPECT_TRUE(errors_.Errors().empty());
}

using test::DialogKind;

INSTANTIATE_TEST_SUITE_P(Cases, NatalRecordsEditorGone,
                         testing::Values(GoneCase{"ImportRead", FileWork::Import, false, {DialogKind::Info, DialogKind::YesNo}},
                                         GoneCase{"ImportFailed", FileWork::Import, true, {DialogKind::Error}},
                                         GoneCase{"ExportWritten", FileWork::Export, false, {DialogKind::Info}},
                                         GoneCase{"ExportFailed", FileWork::Export, true, {DialogKind::Error}}),
                         [](const testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
