#pragma once

// A stand-in for the dialogs, pickers, clipboard and documentation opener, for tests of view
// models and services. It answers as a user would: later, from the event loop (never inside
// the call that asks), with the answers the test scripted in order for each kind of question.
// A question nobody scripted an answer for is answered as by a user who closes the window:
// No for yes/no, Cancel for yes/no/cancel, "" for a name, no path for a picker.
//
//     ScriptedDialogService dialogs;
//     dialogs.AnswerYesNo(MessageDialogResponse::Yes);
//     QCoro::waitFor(manager.AddPresetAsync(preset));
//     ASSERT_EQ(dialogs.CountOf(DialogKind::YesNo), 1);
//     EXPECT_EQ(dialogs.Calls().back().Message, "A preset with the same name ...");
//
// Every call is recorded in order, with its title, message, prefilled name or picker settings.

#include <deque>
#include <optional>
#include <vector>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include "services/Dialogs/IClipboardService.h"
#include "services/Dialogs/IDocumentHandlerService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Dialogs/IShowWindowService.h"

namespace orbalt::test {

enum class DialogKind {
    Error,
    Info,
    YesNo,
    YesNoCancel,
    NameEntry,
    OpenFile,
    SaveFile,
    Clipboard,
    Documentation,
    DateCalculator,
    LocationsEditor,
    NatalRecordsEditor,
    DefaultSettingsEditor,
    AboutDialog,
};

struct DialogCall {
    explicit DialogCall(DialogKind kind, QString title = {}, QString message = {}, QObject* owner = nullptr)
        : Kind(kind), Title(std::move(title)), Message(std::move(message)), Owner(owner)
    {
    }

    DialogKind Kind;
    QString Title;
    QString Message;            // the message; the clipboard text for Clipboard
    QObject* Owner = nullptr;
    QString Prefill;            // the name a name entry opened with; the suggested file name of a save picker
    QString FileTypeName;       // a picker's first type
    QStringList Patterns;
    QStringList FileTypeNames;  // every type an open picker offers, in order
    QString DefaultExtension;
};

class ScriptedDialogService final : public IShowMessageDialogService,
                                    public IShowWindowService,
                                    public IClipboardService,
                                    public IDocumentHandlerService {
public:
    // Scripting, one answer per question, taken in order.
    void AnswerYesNo(MessageDialogResponse response) { yesNo_.push_back(response); }
    void AnswerYesNoCancel(MessageDialogResponse response) { yesNoCancel_.push_back(response); }
    void EnterName(QString name) { names_.push_back(std::move(name)); }
    void ChooseOpenFile(std::optional<QString> path) { openPaths_.push_back(std::move(path)); }
    void ChooseSaveFile(std::optional<QString> path) { savePaths_.push_back(std::move(path)); }
    // The next clipboard write, or documentation opening, fails with this message.
    void FailClipboard(QString message) { clipboardFailure_ = std::move(message); }
    void FailDocumentation(QString message) { documentationFailure_ = std::move(message); }

    // Answer inside the call instead of from the event loop.
    void SetAnswerAtOnce(bool atOnce) { answerAtOnce_ = atOnce; }

    const std::vector<DialogCall>& Calls() const { return calls_; }
    int CountOf(DialogKind kind) const;
    // The calls of one kind, in order.
    std::vector<DialogCall> CallsOf(DialogKind kind) const;
    // True when every scripted answer has been given.
    bool AllAnswersUsed() const;
    const QString& ClipboardText() const { return clipboardText_; }

    QCoro::Task<> ShowErrorDialogAsync(QString title, QString message, QObject* owner = nullptr) override;
    QCoro::Task<> ShowInfoDialogAsync(QString title, QString message, QObject* owner = nullptr) override;
    QCoro::Task<MessageDialogResponse> ShowYesNoDialogAsync(QString title, QString message,
                                                            QObject* owner = nullptr) override;
    QCoro::Task<MessageDialogResponse> ShowYesNoCancelDialogAsync(QString title, QString message,
                                                                  QObject* owner = nullptr) override;

    using IShowWindowServiceBase::ShowOpenFileDialogAsync;
    QCoro::Task<std::optional<QString>> ShowOpenFileDialogAsync(QString title, QList<FilePickerType> fileTypes) override;
    QCoro::Task<std::optional<QString>> ShowSaveFileDialogAsync(QString title, QString suggestedFileName,
                                                                QString defaultExtension, QString fileTypeName,
                                                                QStringList patterns, QStringList mimeTypes,
                                                                QStringList appleUniformTypeIdentifiers) override;

    void ShowDateCalculator() override { calls_.emplace_back(DialogKind::DateCalculator); }
    void ShowLocationsEditor() override { calls_.emplace_back(DialogKind::LocationsEditor); }
    void ShowNatalRecordsEditor() override { calls_.emplace_back(DialogKind::NatalRecordsEditor); }
    void ShowDefaultSettingsEditor() override { calls_.emplace_back(DialogKind::DefaultSettingsEditor); }
    void ShowAboutDialog() override { calls_.emplace_back(DialogKind::AboutDialog); }
    QCoro::Task<QString> ShowNameEntryDialogAsync() override;
    QCoro::Task<QString> ShowNameEntryDialogAsync(QString name) override;

    QCoro::Task<> SetTextAsync(QString text) override;

    void OpenDocumentation() override;

private:
    // The user's pause before answering.
    QCoro::Task<> Think();

    template <typename T>
    static T Take(std::deque<T>& answers, T unscripted);

    std::vector<DialogCall> calls_;
    std::deque<MessageDialogResponse> yesNo_;
    std::deque<MessageDialogResponse> yesNoCancel_;
    std::deque<QString> names_;
    std::deque<std::optional<QString>> openPaths_;
    std::deque<std::optional<QString>> savePaths_;
    std::optional<QString> clipboardFailure_;
    std::optional<QString> documentationFailure_;
    QString clipboardText_;
    bool answerAtOnce_ = false;
};

}  // namespace orbalt::test
