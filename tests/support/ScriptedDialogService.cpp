/*
 * Plays the user's part in tests: a request is written to one shared call log, and a question is
 * then answered from the queue scripted for its kind. The order is the same for each question: log
 * the call, take the front answer or the fallback of a closed window, pause in Think, return the
 * answer. QCoro tasks start running when called, so the call is logged and its answer used up
 * before the caller awaits the task.
 */
#include "support/ScriptedDialogService.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <QCoro/QCoroTimer>

namespace orbalt::test {

int ScriptedDialogService::CountOf(DialogKind kind) const
{
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [kind](const DialogCall& call) { return call.Kind == kind; }));
}

std::vector<DialogCall> ScriptedDialogService::CallsOf(DialogKind kind) const
{
    std::vector<DialogCall> result;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(result),
                 [kind](const DialogCall& call) { return call.Kind == kind; });
    return result;
}

// Looks at the answer queues only: a clipboard or documentation failure that is set but not yet
// thrown does not make this false.
bool ScriptedDialogService::AllAnswersUsed() const
{
    return yesNo_.empty() && yesNoCancel_.empty() && names_.empty() && openPaths_.empty() && savePaths_.empty();
}

// The fallback is replaced only when an answer waits, so an empty queue is no error. A scripted
// std::nullopt path is removed like any other answer, though the caller sees the same result as
// from an empty queue.
template <typename T>
T ScriptedDialogService::Take(std::deque<T>& answers, T unscripted)
{
    if (!answers.empty()) {
        unscripted = std::move(answers.front());
        answers.pop_front();
    }
    return unscripted;
}

QCoro::Task<> ScriptedDialogService::Think()
{
    // Even a zero timer needs a pass of the event loop, so the question stays open until a loop
    // runs. With answerAtOnce_ set nothing suspends.
    if (!answerAtOnce_)
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

QCoro::Task<> ScriptedDialogService::ShowErrorDialogAsync(QString title, QString message, QObject* owner)
{
    calls_.emplace_back(DialogKind::Error, title, message, owner);
    co_await Think();
}

QCoro::Task<> ScriptedDialogService::ShowInfoDialogAsync(QString title, QString message, QObject* owner)
{
    calls_.emplace_back(DialogKind::Info, title, message, owner);
    co_await Think();
}

QCoro::Task<MessageDialogResponse> ScriptedDialogService::ShowYesNoDialogAsync(QString title, QString message,
                                                                               QObject* owner)
{
    calls_.emplace_back(DialogKind::YesNo, title, message, owner);
    // Taken before the pause, so two questions open at once get their answers in the order they
    // were asked.
    MessageDialogResponse answer = Take(yesNo_, MessageDialogResponse::No);
    co_await Think();
    co_return answer;
}

QCoro::Task<MessageDialogResponse> ScriptedDialogService::ShowYesNoCancelDialogAsync(QString title, QString message,
                                                                                     QObject* owner)
{
    calls_.emplace_back(DialogKind::YesNoCancel, title, message, owner);
    MessageDialogResponse answer = Take(yesNoCancel_, MessageDialogResponse::Cancel);
    co_await Think();
    co_return answer;
}

QCoro::Task<std::optional<QString>> ScriptedDialogService::ShowOpenFileDialogAsync(QString title,
                                                                                   QList<FilePickerType> fileTypes)
{
    DialogCall call(DialogKind::OpenFile, title);
    // front() needs a non-empty list; without types the name and patterns stay empty.
    if (!fileTypes.isEmpty()) {
        call.FileTypeName = fileTypes.front().Name;
        call.Patterns = fileTypes.front().Patterns;
    }
    for (const FilePickerType& type : fileTypes)
        call.FileTypeNames.append(type.Name);
    calls_.push_back(call);
    std::optional<QString> answer = Take(openPaths_, std::optional<QString>());
    co_await Think();
    co_return answer;
}

QCoro::Task<std::optional<QString>> ScriptedDialogService::ShowSaveFileDialogAsync(
    QString title, QString suggestedFileName, QString defaultExtension, QString fileTypeName, QStringList patterns,
    QStringList, QStringList)
{
    // The MIME types and Apple identifiers are left unnamed above and do not reach the log.
    DialogCall call(DialogKind::SaveFile, title);
    call.Prefill = suggestedFileName;
    call.DefaultExtension = defaultExtension;
    call.FileTypeName = fileTypeName;
    call.Patterns = patterns;
    calls_.push_back(call);
    std::optional<QString> answer = Take(savePaths_, std::optional<QString>());
    co_await Think();
    co_return answer;
}

QCoro::Task<QString> ScriptedDialogService::ShowNameEntryDialogAsync()
{
    return ShowNameEntryDialogAsync(QString());
}

QCoro::Task<QString> ScriptedDialogService::ShowNameEntryDialogAsync(QString name)
{
    DialogCall call(DialogKind::NameEntry, QStringLiteral("Enter Name"));
    call.Prefill = name;
    calls_.push_back(call);
    QString answer = Take(names_, QString());
    co_await Think();
    co_return answer;
}

QCoro::Task<> ScriptedDialogService::SetTextAsync(QString text)
{
    calls_.emplace_back(DialogKind::Clipboard, QString(), text);
    co_await Think();
    // The exchange clears the failure before the throw, so the next write succeeds. The failed
    // text stays in the log, but ClipboardText keeps its earlier value.
    if (clipboardFailure_) {
        QString failure = *std::exchange(clipboardFailure_, std::nullopt);
        throw std::runtime_error(failure.toStdString());
    }
    clipboardText_ = text;
}

void ScriptedDialogService::OpenDocumentation()
{
    calls_.emplace_back(DialogKind::Documentation);
    // There is no pause here: the error reaches the caller directly, after the call is logged.
    if (documentationFailure_) {
        QString failure = *std::exchange(documentationFailure_, std::nullopt);
        throw std::runtime_error(failure.toStdString());
    }
}

}  // namespace orbalt::test
