#include "workspace/WorkspaceRepository.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>

#include "base/Errors.h"
#include "documents/DocumentError.h"
#include "documents/WorkspaceDocumentJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "natal_locations/FileNotFoundError.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "workspace/StudyEntryMapper.h"
#include "workspace/StudyWorkspaceBase.h"
#include "workspace/TimelineStudyViewModel.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {

namespace {

std::string Shown(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

// The document read on a worker: plain data, handed back whole.
std::shared_ptr<WorkspaceDocument> ReadDocument(std::string_view text)
{
    return std::make_shared<WorkspaceDocument>(WorkspaceDocumentJson::Read(text));
}

// A document file read on a worker, with how the file stood before it was read.
struct DocumentFileRead {
    std::shared_ptr<WorkspaceDocument> Document;
    std::optional<FileStatusStamp> Stamp;
};

// The file read and parsed on a worker in one step, nothing when there is no such file. The
// bytes are copied into memory of their own rather than parsed in a mapping of the file: a
// mapped file that another program shortens meanwhile ends the program at the first byte
// past its new end. The stamp is taken first: a file written meanwhile then counts as changed.
std::optional<DocumentFileRead> ReadDocumentFile(const QString& path)
{
    std::optional<FileStatusStamp> stamp = FileStatusStamp::Of(path);
    std::optional<FileContent> content = FileStore::ReadAllInPages(path);
    if (!content)
        return std::nullopt;
    std::optional<DocumentFileRead> read;
    try {
        read = DocumentFileRead{ReadDocument(content->Text()), stamp};
    } catch (const DocumentError& error) {
        // A save cut short leaves the file part new and part old, and its whole old content
        // beside it: the user is told where, and whose copy it is when another user made it.
        throw DocumentError(FileStore::WithCopyLeft(path, QString::fromUtf8(error.what())).toStdString());
    }
    // Told as well when the text still reads: the part new and the part old may join inside a
    // string, and the workspace opens short of what it held.
    FileStore::TellOfCopyLeft(path);
    return read;
}

std::function<void()>& BeforeWriteHook()
{
    static std::function<void()> hook;
    return hook;
}

// On a worker: the document's text made and handed to the file piece by piece. The document is
// let go here, so that the events' last references are dropped on this thread too. Given how the
// file stood, it is written only over that.
HandedFuture<FileStatusStamp> WriteDocumentFile(std::shared_ptr<const WorkspaceDocument> document,
                                                const QString& path,
                                                std::optional<FileStatusStamp> unlessChangedFrom)
{
    if (BeforeWriteHook())
        BeforeWriteHook()();
    FileWriteStream stream(path, std::move(unlessChangedFrom));
    WorkspaceRepository::WriteDocument(*document, [&stream](std::string_view piece) { stream.Write(piece); });
    document.reset();
    return stream.Finish();
}

}  // namespace

WorkspaceRepository::WorkspaceRepository(std::shared_ptr<IDefaultSettingsService> defaultSettingsService,
                                         WorkspaceServices services)
    : defaultSettingsService_(std::move(defaultSettingsService)), services_(std::move(services))
{
    if (!defaultSettingsService_)
        throw ArgumentNullError("Value cannot be null. (Parameter 'defaultSettingsService')", "defaultSettingsService");
}

std::unique_ptr<WorkspaceViewModel> WorkspaceRepository::NewWorkspace()
{
    // A copy: editing the workspace's defaults leaves the application's alone.
    DefaultSettingsModel defaults = defaultSettingsService_->GetSettings();
    auto workspace = std::make_unique<WorkspaceViewModel>(WorkspaceViewModel::NewWorkspaceName(), std::move(defaults),
                                                          std::vector<std::unique_ptr<StudyViewModel>>{}, services_);
    currentFilePath_.clear();
    currentStamp_.reset();
    return workspace;
}

QCoro::Task<std::unique_ptr<WorkspaceViewModel>> WorkspaceRepository::OpenWorkspace(QString path)
{
    auto readFile = [path] { return ReadDocumentFile(path); };
    QCoro::Task<std::optional<DocumentFileRead>> reading = HandedBack::Await(Background::Run(readFile));
    std::optional<DocumentFileRead> read = co_await std::move(reading);
    if (!read) {
        // A missing file in a folder that exists is told apart: the recent-files list drops it.
        // A missing folder may be a drive that is not there now, so it is an error like any other.
        if (QFileInfo(path).absoluteDir().exists())
            throw FileNotFoundError("Could not find file '" + Shown(path) + "'.", Shown(path));
        throw IOError("Could not find a part of the path '" + Shown(path) + "'.");
    }
    std::shared_ptr<WorkspaceDocument> document = std::move(read->Document);

    std::vector<std::unique_ptr<StudyViewModel>> studies;
    studies.reserve(document->Studies.size());
    for (StudyEntry& entry : document->Studies)
        studies.push_back(StudyEntryMapper::CreateViewModel(std::move(entry), services_.Study));
    auto workspace = std::make_unique<WorkspaceViewModel>(QString::fromStdString(document->Name),
                                                          std::move(document->DefaultSettings), std::move(studies),
                                                          services_);
    // The timelines find the studies they follow through their workspace.
    for (StudyViewModel* study : workspace->Studies())
        if (auto* timeline = qobject_cast<TimelineStudyViewModel*>(study))
            timeline->SetWorkspace(workspace.get());
    currentFilePath_ = path;
    currentStamp_ = read->Stamp;
    co_return std::move(workspace);
}

QCoro::Task<> WorkspaceRepository::SaveWorkspace(QString path, WorkspaceViewModel* workspace)
{
    // Over the current file only what this repository last saw of it is written over; another
    // file was chosen in the save picker, which asked.
    std::optional<FileStatusStamp> unlessChangedFrom;
    if (path == currentFilePath_)
        unlessChangedFrom = currentStamp_;
    QCoro::Task<> saving = Save(std::move(path), workspace, std::move(unlessChangedFrom));
    co_await std::move(saving);
}

QCoro::Task<> WorkspaceRepository::SaveWorkspaceAs(QString path, WorkspaceViewModel* workspace)
{
    // The picker asked before a file was chosen to be written over.
    QCoro::Task<> saving = Save(std::move(path), workspace, std::nullopt);
    co_await std::move(saving);
}

QCoro::Task<> WorkspaceRepository::Save(QString path, WorkspaceViewModel* workspace,
                                        std::optional<FileStatusStamp> unlessChangedFrom)
{
    if (workspace == nullptr)
        throw ArgumentNullError("Value cannot be null. (Parameter 'workspaceViewModel')", "workspaceViewModel");
    // The name is stored in the document, so it takes the file's name first; a save that fails
    // gives the old name back, as nothing was saved under the new one.
    const QString previousName = workspace->Name();
    workspace->SetName(WorkspaceNameOf(path));
    FileStatusStamp written;
    try {
        // Taken here in a moment; the text is made on a worker and goes to the file in pieces
        // while it is made: the window goes on meanwhile, a large workspace never needs memory
        // of its size, and the disk works while the text is made.
        auto write = [document = std::shared_ptr<const WorkspaceDocument>(TakeDocument(*workspace)), path,
                      unlessChangedFrom]() mutable {
            return WriteDocumentFile(std::move(document), path, std::move(unlessChangedFrom));
        };
        QCoro::Task<HandedFuture<FileStatusStamp>> making = HandedBack::Await(Background::Run(std::move(write)));
        HandedFuture<FileStatusStamp> writtenFuture = co_await std::move(making);
        QCoro::Task<FileStatusStamp> writing = HandedBack::Await(std::move(writtenFuture));
        written = co_await std::move(writing);
    } catch (...) {
        workspace->SetName(previousName);
        throw;
    }
    currentFilePath_ = path;
    // Taken by the file store under the file's lock once the file was in place: this save's
    // own writes do not count as a change, and a change made right after it does.
    currentStamp_ = written;
}

std::optional<FileStatusStamp> WorkspaceRepository::CurrentFileChangedOnDisk() const
{
    if (currentFilePath_.isEmpty())
        return std::nullopt;
    std::optional<FileStatusStamp> now = FileStatusStamp::Of(currentFilePath_);
    // A file gone holds nothing that a save would lose.
    if (now == currentStamp_)
        return std::nullopt;
    return now;
}

void WorkspaceRepository::AcceptCurrentFileAs(const FileStatusStamp& found)
{
    if (!currentFilePath_.isEmpty())
        currentStamp_ = found;
}

QString WorkspaceRepository::WorkspaceNameOf(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

void WorkspaceRepository::WriteDocument(WorkspaceViewModel& workspace, std::function<void(std::string_view)> sink)
{
    WorkspaceDocumentWriter writer(workspace.Name().toStdString(), workspace.DefaultSettingsModel(), std::move(sink));
    for (StudyViewModel* study : workspace.Studies())
        StudyEntryMapper::Write(writer, *study);
    writer.Finish();
}

std::shared_ptr<WorkspaceDocument> WorkspaceRepository::TakeDocument(WorkspaceViewModel& workspace)
{
    auto document = std::make_shared<WorkspaceDocument>();
    document->Name = workspace.Name().toStdString();
    document->DefaultSettings = workspace.DefaultSettingsModel();
    const std::vector<StudyViewModel*> studies = workspace.Studies();
    document->Studies.reserve(studies.size());
    for (std::size_t index = 0; index < studies.size(); ++index)
        document->Studies.push_back(StudyEntryMapper::Entry(*studies[index], index));
    return document;
}

void WorkspaceRepository::WriteDocument(const WorkspaceDocument& document, std::function<void(std::string_view)> sink)
{
    WorkspaceDocumentWriter writer(document.Name, document.DefaultSettings, std::move(sink));
    for (const StudyEntry& entry : document.Studies)
        writer.Add(entry);
    writer.Finish();
}

void WorkspaceRepository::SetBeforeWriteHookForTesting(std::function<void()> hook)
{
    BeforeWriteHook() = std::move(hook);
}

QByteArray WorkspaceRepository::WriteDocument(WorkspaceViewModel& workspace)
{
    // The text is gathered in memory taken once for the whole document, so a large workspace is
    // not copied from block to block as it grows.
    std::size_t estimate = 4096;
    for (StudyViewModel* study : workspace.Studies())
        if (auto* generator = qobject_cast<EventGeneratorStudyViewModel*>(study))
            estimate += WorkspaceDocumentWriter::EstimateBytes(generator->EventModel());
    QByteArray text;
    text.reserve(static_cast<qsizetype>(estimate));
    WriteDocument(workspace, [&text](std::string_view piece) {
        text.append(piece.data(), static_cast<qsizetype>(piece.size()));
    });
    return text;
}

}  // namespace orbalt
