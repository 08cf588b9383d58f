#include "services/Files/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "base/Errors.h"
#include "services/Files/FileAccess.h"
#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileKeptCopy.h"
#include "services/Files/FileNeighbourName.h"
#include "services/Files/FileOverwrite.h"
#include "services/Files/FileOwnerMemory.h"
#include "services/Files/FilePathLimit.h"
#include "services/Files/FilePieceQueue.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Files/FileWriteLock.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Mvvm/HandedPromise.h"
#include "services/Mvvm/ThreadHandOff.h"
#include "services/Mvvm/WaitsUnderway.h"

namespace orbalt {

namespace {

struct WriteRequest {
    QByteArray Content;
    // A streamed write's pieces, which take the place of Content.
    std::shared_ptr<FilePieceQueue> Pieces;
    // For a conditional write: what the file must still hold when the write's turn comes and
    // right before the new content takes its place (a file read, merged and written back), or
    // how it must still stand then (a document too large to be read again).
    std::optional<FileStamp> Expected;
    std::optional<FileStatusStamp> ExpectedStatus;
    // Ends once the new content is in place, with how the file then stands.
    std::shared_ptr<HandedPromise<FileStatusStamp>> Written;

    bool Conditional() const { return Expected || ExpectedStatus; }
};

struct WriteQueue {
    std::deque<WriteRequest> Pending;
};

// The store's shared state: the write queue of every file being written, the files that must
// not be overwritten, and the test hooks.
struct StoreState {
    std::mutex Mutex;
    std::map<QString, WriteQueue> Queues;
    std::set<QString> Protected;
    std::function<void(const QString&)> BeforeReplace;
    std::function<void(const QString&)> BeforeRead;
    std::function<void(const QString&, const char*)> Step;
};

StoreState& State()
{
    static StoreState state;
    return state;
}

// The writes run on a pool of their own: a caller that blocks in WriteAll on a thread of the
// background pool (Background::Run) can then never wait for a write that needs a thread of
// that same pool. A file's writes hold one thread (its drain) while any is queued, and may
// wait there a minute for another program's lock: the pool gives every file being written a
// thread of its own, however few cores there are, so that no file's wait holds another's.
QThreadPool& WritePool()
{
    struct OneThreadPerFile : QThreadPool {
        OneThreadPerFile() { setMaxThreadCount(std::numeric_limits<int>::max()); }
    };
    static OneThreadPerFile pool;
    return pool;
}

// One key per file, however the caller spelled its path.
QString KeyOf(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

std::string Utf8(const QString& text) { return text.toStdString(); }

// A write goes to "<file>.orbalt-save-XXXXXX" beside its file first. The name is the
// program's own, so that what a write cut short leaves behind is known for a leftover and
// nothing else is taken for one (a user's "NatalRecords.json.backup" stays).
const QString TemporaryInfix = QStringLiteral(".orbalt-save-");
// The bytes the temporary's name adds to its stem: the infix and six letters and digits.
constexpr qsizetype TemporarySuffixBytes = 13 + 6;

// What the temporaries of the target's writes are named from (the target's own name, or one
// cut to leave them room); none when the folder's path leaves no room for them.
std::optional<QString> TemporaryStem(const QString& target)
{
    return FileNeighbourName::Stem(target, TemporarySuffixBytes);
}

// Writes what the file holds to the disk itself, so that the rename never publishes a file
// whose content is still only in memory. Gives the system's reason when it could not.
std::optional<QString> SyncToDisk(int handle)
{
#ifdef Q_OS_WIN
    if (::_commit(handle) != 0)
#else
    if (::fsync(handle) != 0)
#endif
        return FileAccess::SystemError(errno);
    return std::nullopt;
}

// Removes what earlier writes of the file left behind when they were cut short (the program
// ended mid-write). Best effort: a leftover that cannot be removed stays for the next save.
void RemoveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    // Whatever the stem's cut: one spelling of the folder's path may have cut it further.
    static const QRegularExpression leftover(
        QStringLiteral("^(.*)%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(TemporaryInfix)));
    QDir folder = info.absoluteDir();
    const QStringList candidates = folder.entryList({QLatin1Char('*') + TemporaryInfix + QLatin1Char('*')},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates)
        if (const QRegularExpressionMatch match = leftover.match(name);
            match.hasMatch() && FileNeighbourName::IsStemOf(match.captured(1), info.fileName()))
            folder.remove(name);
}

// Writes a streamed write's pieces as they come. Each written piece is sent on its way to the
// disk at once, so the sync at the end finds little left to do.
std::optional<QString> WritePieces(int handle, FilePieceQueue& pieces)
{
    pieces.Start();
    std::string piece;
    qint64 written = 0;
    for (;;) {
        switch (pieces.Take(piece)) {
        case FilePieceQueue::Next::Abandoned: throw OperationCanceledError();
        case FilePieceQueue::Next::End: return std::nullopt;
        case FilePieceQueue::Next::Piece: break;
        }
        if (std::optional<QString> why = FileAccess::WriteWhole(handle, piece.data(), piece.size()))
            return why;
        const auto size = static_cast<qint64>(piece.size());
#ifdef Q_OS_LINUX
        ::sync_file_range(handle, written, size, SYNC_FILE_RANGE_WRITE);
#endif
        written += size;
    }
}

// The new file that will replace the target, removed unless it took the target's place.
class ReplacementFile {
public:
    ReplacementFile(const QString& stem, bool created)
        : handle_(FileAccess::CreateBeside(stem + TemporaryInfix,
                                           // A new file is as private as the user asks of every
                                           // file they make; a replacement takes over the
                                           // target's mode once it is the target's owner's.
                                           created ? 0666 : 0600, path_))
    {
    }
    ~ReplacementFile() { Remove(); }
    void Remove()
    {
        if (handle_ >= 0)
            ::close(handle_);
        handle_ = -1;
        if (!placed_ && !path_.isEmpty())
            QFile::remove(path_);
        path_.clear();
    }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int Handle() const { return handle_; }
    bool IsOpen() const { return handle_ >= 0; }
    const QString& Path() const { return path_; }
    void Placed() { placed_ = true; }

private:
    QString path_;
    int handle_;
    bool placed_ = false;
};

// Whether the file still is as a conditional write expects: it holds what the caller read, or,
// for one known by its status, it is the file the caller last saw, or nothing is there (a file
// gone holds nothing the write would lose). Looked at through its name, so that a file another
// program put in its place counts, not only one written into.
bool AsExpected(const WriteRequest& request, const QString& target)
{
    if (request.Expected && FileStamp::Of(FileStore::ReadAll(target)) != *request.Expected)
        return false;
    if (request.ExpectedStatus) {
        const std::optional<FileStatusStamp> now = FileStatusStamp::Of(target);
        if (now && *now != *request.ExpectedStatus)
            return false;
    }
    return true;
}

IOError WriteRefusal(const QString& path, const QString& reason)
{
    return IOError("Could not write the file '" + Utf8(QDir::toNativeSeparators(path)) + "': " + Utf8(reason));
}

// What the path leads to, its links followed, when that is no regular file (a pipe, a socket, a
// folder, a device); none for a file or nothing.
std::optional<QString> NoFileAt(const QString& path)
{
    QString target;
    if (FileAccess::FinalTarget(path, target) != FileAccess::LinkChain::Ends)
        return std::nullopt;
    return FileAccess::NotARegularFile(target);
}

FileChangedMeanwhile ChangedMeanwhile(const QString& path)
{
    return FileChangedMeanwhile("The file '" + Utf8(QDir::toNativeSeparators(path)) +
                                "' was changed by another program meanwhile, so nothing was written.");
}

QString CutShortRefusal(const FileKeptCopy::Found& copy)
{
    if (!copy.Confirmed)
        return QStringLiteral("an earlier save of it kept a copy of what the file held in '%1', and that copy's record "
                              "does not show whether the save was cut short; move that file elsewhere, then save "
                              "again")
            .arg(QDir::toNativeSeparators(copy.Path));
    return QStringLiteral("an earlier save of it was cut short, and what the file held before that save is kept in "
                          "'%1'; move that file elsewhere, then save again")
        .arg(QDir::toNativeSeparators(copy.Path));
}

FileStatusStamp WriteNow(const QString& path, const WriteRequest& request)
{
    StoreState& state = State();
    std::function<void(const QString&)> hook;
    std::function<void(const QString&, const char*)> stepHook;
    {
        std::lock_guard lock(state.Mutex);
        if (state.Protected.contains(path))
            throw IOError("The file '" + Utf8(QDir::toNativeSeparators(path)) +
                          "' could not be read earlier and is left unchanged.");
        hook = state.BeforeReplace;
        stepHook = state.Step;
    }
    auto failure = [&path](const QString& reason) { return WriteRefusal(path, reason); };
    auto step = [&](const char* name) {
        if (stepHook)
            stepHook(path, name);
    };
    auto writeContent = [&request](int handle) {
        return request.Pieces ? WritePieces(handle, *request.Pieces)
                              : FileAccess::WriteWhole(handle, request.Content.constData(),
                                                       static_cast<std::size_t>(request.Content.size()));
    };

    for (int attempt = 0;; ++attempt) {
        // The links are followed: the file they lead to is replaced, and they stay links.
        QString target;
        switch (FileAccess::FinalTarget(path, target)) {
        case FileAccess::LinkChain::Ends: break;
        case FileAccess::LinkChain::Loops:
            throw failure(QStringLiteral("the links that lead to it form a loop, so there is no file to write"));
        case FileAccess::LinkChain::TooLong:
            throw failure(
                QStringLiteral("the links that lead to it form a chain longer than the system follows (more than "
                               "%1 links in a row), so there is no file to write")
                    .arg(FileAccess::MostLinksFollowed));
        }
        // The system's own word for a path too long would name the file's name.
        if (const std::optional<QString> tooLong = FilePathLimit::TooLong(target))
            throw failure(*tooLong);
        // A pipe or a device is never put aside for a file, nor written into.
        if (const std::optional<QString> kind = FileAccess::NotARegularFile(target))
            throw failure(*kind);
        if (FileAccess::IsWriteProtected(target))
            throw failure(QStringLiteral("the file is read-only (its permissions do not allow it to be changed)"));
        if (const std::optional<QString> refusal = FileAccess::PrepareFolder(QFileInfo(target).absolutePath()))
            throw failure(*refusal);

        // One write of the file at a time, whichever name it goes through and whichever
        // program makes it; held until the new content is in place.
        FileWriteLock lock;
        // Said in the status bar for as long as another writer holds the file.
        std::optional<WaitsUnderway::Wait> waiting;
        const FileWriteLock::Taken taken = lock.Take(target, [&] {
            if (!waiting)
                waiting.emplace(FileStore::WaitingForAnotherWriter(path));
            step("waiting");
        });
        waiting.reset();
        if (taken == FileWriteLock::Taken::Refused)
            throw failure(lock.Why());
        if (taken == FileWriteLock::Taken::Moved) {
            if (attempt < FileAccess::MostLinksFollowed)
                continue;
            throw failure(QStringLiteral("other programs kept putting new files in its place while it was saved"));
        }
        // Another user's file that went since it was read or written here is theirs to make again.
        if (taken == FileWriteLock::Taken::NoFile)
            if (const std::optional<QString> owner = FileOwnerMemory::OtherOwner(path))
                throw failure(QStringLiteral("it was a file of the user %1 and is no longer there (removed, or given "
                                             "another name, since this program last read or wrote it), so it was not "
                                             "made anew as a file of yours; ask %1 to put it back")
                                  .arg(*owner));
        // Looked at first while the file is held, so that nothing is made in vain, and again
        // right before the new content takes its place: a program that writes the file without
        // its lock may have come in between.
        auto checkUnchanged = [&] {
            // What is no file there now is no change to ask about: the checks that follow
            // refuse it, naming it.
            if (request.Conditional() && !NoFileAt(target) && !AsExpected(request, target))
                throw ChangedMeanwhile(path);
        };
        checkUnchanged();
        // The user's own save cut short left the only whole content beside the file.
        if (const std::optional<FileKeptCopy::Found> left = FileKeptCopy::Find(target); left && left->Own)
            throw failure(CutShortRefusal(*left));

        auto finish = [&] {
            FileOwnerMemory::NoteAt(path, target);
            RemoveLeftovers(target);
            FileKeptCopy::RemoveOwnLeftovers(target);
        };
        // A file that a new one could not stand in for in every way gets the content itself.
        auto overwrite = [&] {
            if (const std::optional<QString> why = FileOverwrite::Run(
                    target, writeContent, checkUnchanged,
                    [&] {
                        if (hook)
                            hook(path);
                    },
                    step))
                throw failure(*why);
            finish();
            // The file written into is the one held.
            return lock.Status(target).value_or(FileStatusStamp());
        };
        if (FileAccess::ReplacementWouldDiffer(target))
            return overwrite();

        const bool created = taken == FileWriteLock::Taken::NoFile;
        const std::optional<QString> stem = TemporaryStem(target);
        if (!stem)
            throw failure(FileNeighbourName::NoRoom(target, TemporarySuffixBytes));
        ReplacementFile file(*stem, created);
        if (!file.IsOpen())
            throw failure(FileAccess::SystemError(errno));
        // The replacement of a file is a new file: it is given what the old one had, so that
        // the save changes who may use the file no more than a write into it would.
        if (!created) {
            if (!FileAccess::GiveOwnerOf(target, file.Handle())) {
                file.Remove();
                return overwrite();
            }
            if (const std::optional<QString> lost = FileAccess::TakeOverAccess(target, file.Handle()))
                throw failure(*lost);
        }
        if (std::optional<QString> why = writeContent(file.Handle()); why || (why = SyncToDisk(file.Handle())))
            throw failure(*why);
        // Until the rename the old file is untouched; the replacement goes with `file` when
        // the write is abandoned.
        if (hook)
            hook(path);
        checkUnchanged();
        // What another program put at the name meanwhile without the lock is replaced only when
        // it is a file: a pipe, a device or a folder there is theirs.
        if (const std::optional<QString> kind = FileAccess::NotARegularFile(target))
            throw failure(*kind);
        // How the new content stands, taken while the lock still guards the name (the rename
        // changes none of it): a write another program makes once the file is at its name is
        // then a change the next save sees.
        const FileStatusStamp written = FileStatusStamp::OfOpen(file.Path(), file.Handle()).value_or(FileStatusStamp());
        if (created && request.Conditional()) {
            // Another program may have made the file since it was found missing.
            if (!FileAccess::RenameIfFree(file.Path(), target)) {
                if (errno == EEXIST)
                    throw ChangedMeanwhile(path);
                throw failure(FileAccess::SystemError(errno));
            }
        } else {
            std::error_code error;
            std::filesystem::rename(QFileInfo(file.Path()).filesystemAbsoluteFilePath(),
                                    QFileInfo(target).filesystemAbsoluteFilePath(), error);
            if (error)
                throw failure(QString::fromStdString(error.message()));
        }
        file.Placed();
        step("placed");
        // The folder's new entry goes to the disk too, or a crash could bring back the old file.
        if (const std::optional<QString> why = FileAccess::SyncFolder(QFileInfo(target).absolutePath()))
            throw failure(QStringLiteral("the new content is in place, but the system could not confirm it is on the "
                                         "disk (%1)")
                              .arg(*why));
        finish();
        return written;
    }
}

// WriteNow, told of a copy that a save cut short left beside the file: each failure says where
// that copy is (unless it already does), and a save that went through says that the file it
// wrote over may not have been whole, since its copy is named no more once the file was saved.
FileStatusStamp WriteNamingTheCopyLeft(const QString& path, const WriteRequest& request)
{
    const std::optional<QString> before = FileStore::CutShortNotice(path);
    FileStatusStamp written;
    try {
        written = WriteNow(path, request);
    } catch (const FileChangedMeanwhile&) {
        // Nothing was written: the caller reads the file again, and names the copy then.
        throw;
    } catch (const IOError& error) {
        const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path);
        const QString failure = QString::fromUtf8(error.what());
        if (!copy || failure.contains(QDir::toNativeSeparators(*copy)))
            throw;
        throw IOError(Utf8(FileStore::WithCopyLeft(path, failure)));
    }
    if (before)
        ApplicationErrorSink::Report(
            FileStore::SaveCutShortTitle(),
            QStringLiteral("The file \"%1\" was saved, but what it held before may not have been whole.\r\n%2")
                .arg(QDir::toNativeSeparators(path), *before));
    return written;
}

// Writes the queued requests of one file in order, then retires the queue.
void Drain(const QString& key)
{
    StoreState& state = State();
    for (;;) {
        WriteRequest request;
        {
            std::lock_guard lock(state.Mutex);
            auto queue = state.Queues.find(key);
            if (queue->second.Pending.empty()) {
                state.Queues.erase(queue);
                return;
            }
            request = std::move(queue->second.Pending.front());
            queue->second.Pending.pop_front();
        }
        auto write = [&key, &request] {
            try {
                return WriteNamingTheCopyLeft(key, request);
            } catch (...) {
                // The maker of a streamed write's pieces stops at once, and takes the error
                // from the write's future.
                if (request.Pieces)
                    request.Pieces->Fail();
                throw;
            }
        };
        request.Written->Complete(write);
    }
}

// The test hook called once a file to read is open, before its content is read.
void BeforeReading(const QString& path)
{
    std::function<void(const QString&)> hook;
    {
        StoreState& state = State();
        std::lock_guard lock(state.Mutex);
        hook = state.BeforeRead;
    }
    if (hook)
        hook(path);
}

// Opens the file at the path to read it whole; false when nothing is there. Anything but a
// regular file is refused at once (IOError), without waiting on it.
bool OpenForReading(const QString& path, QFile& file, QIODevice::OpenMode mode)
{
    QString why;
    const int handle = FileAccess::OpenToRead(path, why);
    if (handle < 0 && why.isEmpty())
        return false;
    if (handle < 0 || !file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        if (handle >= 0) {
            why = file.errorString();
#ifdef Q_OS_WIN
            ::_close(handle);
#else
            ::close(handle);
#endif
        }
        throw IOError("Could not read the file '" + Utf8(QDir::toNativeSeparators(path)) + "': " + Utf8(why));
    }
    FileOwnerMemory::NoteOpen(KeyOf(path), handle);
    return true;
}

}  // namespace

std::optional<QByteArray> FileStore::ReadAll(const QString& path)
{
    QFile file;
    if (!OpenForReading(path, file, QIODevice::ReadOnly))
        return std::nullopt;
    BeforeReading(path);
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IOError("Could not read the file '" + Utf8(QDir::toNativeSeparators(path)) +
                      "': " + Utf8(file.errorString()));
    return content;
}

std::optional<FileContent> FileStore::ReadAllInPages(const QString& path)
{
    QFile file;
    if (!OpenForReading(path, file, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    auto failure = [&] {
        return IOError("Could not read the file '" + Utf8(QDir::toNativeSeparators(path)) +
                       "': " + Utf8(file.errorString()));
    };
    // A byte more than the size, so that the read that finds the end needs no larger block.
    const auto expected = static_cast<std::size_t>(std::max<qint64>(file.size(), 0)) + 1;
    BeforeReading(path);
    FileContent content{PageMemory(std::max<std::size_t>(expected, 4096)), 0};
    for (;;) {
        if (content.Size == content.Memory.Size()) {
            PageMemory larger(content.Memory.Size() * 2);
            std::memcpy(larger.Data(), content.Memory.Data(), content.Size);
            content.Memory = std::move(larger);
        }
        const qint64 read = file.read(content.Memory.Data() + content.Size,
                                      static_cast<qint64>(content.Memory.Size() - content.Size));
        if (read < 0)
            throw failure();
        if (read == 0)
            return content;
        content.Size += static_cast<std::size_t>(read);
    }
}

QCoro::Task<std::optional<QByteArray>> FileStore::ReadAllAsync(QString path)
{
    auto read = [path] { return ReadAll(path); };
    QCoro::Task<std::optional<QByteArray>> reading = HandedBack::Await(Background::Run(read));
    std::optional<QByteArray> content = co_await std::move(reading);
    co_return content;
}

HandedFuture<FileStatusStamp> FileStore::StartWrite(const QString& path, QByteArray content)
{
    return Enqueue(path, std::move(content), nullptr, std::nullopt, std::nullopt);
}

HandedFuture<FileStatusStamp> FileStore::StartStreamedWrite(const QString& path,
                                                            std::shared_ptr<FilePieceQueue> pieces,
                                                            std::optional<FileStatusStamp> unlessChangedFrom)
{
    return Enqueue(path, QByteArray(), std::move(pieces), std::nullopt, std::move(unlessChangedFrom));
}

HandedFuture<FileStatusStamp> FileStore::Enqueue(const QString& path, QByteArray content,
                                                 std::shared_ptr<FilePieceQueue> pieces,
                                                 std::optional<FileStamp> expected,
                                                 std::optional<FileStatusStamp> expectedStatus)
{
    QString key = KeyOf(path);
    auto written = std::make_shared<HandedPromise<FileStatusStamp>>();
    HandedFuture<FileStatusStamp> future = written->Future();
    bool startDrain = false;
    {
        StoreState& state = State();
        std::lock_guard lock(state.Mutex);
        auto [queue, created] = state.Queues.try_emplace(key);
        queue->second.Pending.push_back(WriteRequest{std::move(content), std::move(pieces), std::move(expected),
                                                     std::move(expectedStatus), written});
        // A queue that exists already has its drain running; it will take this request too.
        startDrain = created;
    }
    if (startDrain)
        ThreadHandOff::Start(WritePool(), [key] { Drain(key); });
    return future;
}

QString FileStore::WaitingForAnotherWriter(const QString& path)
{
    // Short, the name first: the status bar is as narrow as the studies list.
    return QStringLiteral("Waiting for \u201C%1\u201D").arg(QFileInfo(path).fileName());
}

bool FileStore::WaitForWrites(int msecs)
{
    return ThreadHandOff::WaitForDone(WritePool(), msecs);
}

void FileStore::WriteAll(const QString& path, const QByteArray& content)
{
    HandedBack::Wait(StartWrite(path, content));
}

QCoro::Task<> FileStore::WriteAllAsync(QString path, QByteArray content)
{
    QCoro::Task<FileStatusStamp> writing = HandedBack::Await(StartWrite(path, std::move(content)));
    co_await std::move(writing);
}

QCoro::Task<> FileStore::WriteAllIfUnchangedAsync(QString path, QByteArray content, FileStamp expected)
{
    QCoro::Task<FileStatusStamp> writing =
        HandedBack::Await(Enqueue(path, std::move(content), nullptr, std::move(expected), std::nullopt));
    co_await std::move(writing);
}

QString FileStore::WithCopyLeft(const QString& path, const QString& text)
{
    const std::optional<QString> notice = CutShortNotice(path);
    if (!notice)
        return text;
    return text + QStringLiteral("\r\n") + *notice;
}

bool FileStore::TellOfCopyLeft(const QString& path)
{
    const std::optional<QString> notice = CutShortNotice(KeyOf(path));
    if (!notice)
        return false;
    // Read whole or not, the file may hold the new content of a save cut short before the old
    // content's tail: only the copy is sure to hold a whole version.
    ApplicationErrorSink::Report(SaveCutShortTitle(),
                                 QStringLiteral("The file \"%1\" was read, but it may not be whole.\r\n%2")
                                     .arg(QDir::toNativeSeparators(KeyOf(path)), *notice));
    return true;
}

std::optional<QString> FileStore::SetAside(const QString& path, const QString& reason)
{
    const QString key = KeyOf(path);
    // The file the links lead to is set aside, in its own folder: the links stay links, and
    // the next save makes the new file where they lead.
    QString file;
    if (FileAccess::FinalTarget(key, file) != FileAccess::LinkChain::Ends) {
        KeepUnchanged(key, reason);
        return std::nullopt;
    }
    // What is no regular file (a pipe, a device, a folder) is another program's, and another
    // user's file is theirs to mend (moved away, it would be gone for them): neither is ever
    // moved, only left alone.
    if (FileAccess::NotARegularFile(file) || !QFileInfo::exists(file) || FileOwnerMemory::OtherOwnerNow(file)) {
        KeepUnchanged(key, reason);
        return std::nullopt;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // ".unreadable-", the time, and "-" and a number of up to three digits.
    const std::optional<QString> cut = FileNeighbourName::Stem(file, 12 + 15 + 4);
    if (!cut) {
        KeepUnchanged(key, reason);
        return std::nullopt;
    }
    const QString stem = *cut + QStringLiteral(".unreadable-") + stamp;

    const QString shown = QDir::toNativeSeparators(key);
    // Told of while the file is still where the copy's record says it is.
    const QString told = WithCopyLeft(key, reason);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        if (!FileAccess::RenameIfFree(file, aside)) {
            if (errno == EEXIST)
                continue;
            break;
        }
        // Something other than a file put in the file's place between the look and the rename
        // goes back where it was.
        if (FileAccess::NotARegularFile(aside)) {
            if (!FileAccess::RenameIfFree(aside, file))
                ApplicationErrorSink::Report(
                    QStringLiteral("Unreadable File"),
                    QStringLiteral("\"%1\" is not a file and was moved to \"%2\" by mistake; it could not be put "
                                   "back: move it back yourself.")
                        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(aside)));
            break;
        }
        ApplicationErrorSink::Report(
            QStringLiteral("Unreadable File"),
            QStringLiteral("The file \"%1\" could not be read. It has been kept as \"%2\" and a new file "
                           "will be started in its place.\r\n%3")
                .arg(shown, QDir::toNativeSeparators(aside), told));
        return aside;
    }
    KeepUnchanged(key, reason);
    return std::nullopt;
}

void FileStore::KeepUnchanged(const QString& path, const QString& reason)
{
    const QString key = KeyOf(path);
    {
        StoreState& state = State();
        std::lock_guard lock(state.Mutex);
        state.Protected.insert(key);
    }
    // Another user's file is said to be theirs: they are the one to mend it.
    const std::optional<QString> owner = FileOwnerMemory::OtherOwnerNow(key);
    const QString kept = owner ? QStringLiteral("It is a file of the user %1 and is left unchanged").arg(*owner)
                               : QStringLiteral("It is left unchanged");
    ApplicationErrorSink::Report(
        QStringLiteral("Unreadable File"),
        QStringLiteral("The file \"%1\" could not be read. %2, and changes that would be saved in it are not saved "
                       "while the program runs.\r\n%3")
            .arg(QDir::toNativeSeparators(key), kept, WithCopyLeft(key, reason)));
}

std::optional<IOError> FileStore::NoFileRefusal(const QString& path)
{
    if (const std::optional<QString> kind = NoFileAt(KeyOf(path)))
        return WriteRefusal(KeyOf(path), *kind);
    return std::nullopt;
}

std::optional<QString> FileStore::CopyLeftByASaveCutShort(const QString& path)
{
    QString target;
    if (FileAccess::FinalTarget(path, target) != FileAccess::LinkChain::Ends)
        return std::nullopt;
    if (const std::optional<FileKeptCopy::Found> left = FileKeptCopy::Find(target))
        return left->Path;
    return std::nullopt;
}

std::optional<QString> FileStore::CutShortNotice(const QString& path)
{
    QString target;
    if (FileAccess::FinalTarget(path, target) != FileAccess::LinkChain::Ends)
        return std::nullopt;
    const std::optional<FileKeptCopy::Found> left = FileKeptCopy::Find(target);
    if (!left)
        return std::nullopt;
    QString notice =
        left->Confirmed
            ? QStringLiteral("An earlier save of this file was cut short; what it held before that save is kept in "
                             "'%1'.")
                  .arg(QDir::toNativeSeparators(left->Path))
            : QStringLiteral("An earlier save of this file kept a copy of what the file held in '%1', and that "
                             "copy's record does not show whether the save was cut short: look at that copy before "
                             "you remove it.")
                  .arg(QDir::toNativeSeparators(left->Path));
    // Another user's copy is said to be theirs, so the user can judge it, and ask them for it
    // where the file system could not let the user read it.
    if (!left->Own && left->Readable)
        notice += QStringLiteral(" That copy was made by a save of the user %1.").arg(left->OwnerName);
    else if (!left->Own)
        notice += QStringLiteral(" That copy was made by a save of the user %1, and only %1 can read it: ask %1 to "
                                 "put it back.")
                      .arg(left->OwnerName);
    return notice;
}

void FileStore::SetBeforeReplaceHookForTesting(std::function<void(const QString& path)> hook)
{
    StoreState& state = State();
    std::lock_guard lock(state.Mutex);
    state.BeforeReplace = std::move(hook);
}

void FileStore::SetStepHookForTesting(std::function<void(const QString& path, const char* step)> hook)
{
    StoreState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Step = std::move(hook);
}

void FileStore::SetBeforeReadHookForTesting(std::function<void(const QString& path)> hook)
{
    StoreState& state = State();
    std::lock_guard lock(state.Mutex);
    state.BeforeRead = std::move(hook);
}

}  // namespace orbalt
