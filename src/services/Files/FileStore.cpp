#include "services/Files/FileStore.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>

#include "base/Errors.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/Background.h"

namespace orbalt {

namespace {

struct WriteRequest {
    QByteArray Content;
    std::shared_ptr<QPromise<void>> Promise;
};

struct WriteQueue {
    std::deque<WriteRequest> Pending;
};

// The store's shared state: the write queue of every file being written, the files that must
// not be overwritten, and the test hook.
struct StoreState {
    std::mutex Mutex;
    std::map<QString, WriteQueue> Queues;
    std::set<QString> Protected;
    std::function<void(const QString&)> BeforeReplace;
};

StoreState& State()
{
    static StoreState state;
    return state;
}

// The writes run on a pool of their own: a caller that blocks in WriteAll on a thread of Qt's
// global pool can then never wait for a write that needs a thread of that same pool.
QThreadPool& WritePool()
{
    static QThreadPool pool;
    return pool;
}

// One key per file, however the caller spelled its path.
QString KeyOf(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

std::string Utf8(const QString& text) { return text.toStdString(); }

void WriteNow(const QString& path, const QByteArray& content)
{
    StoreState& state = State();
    std::function<void(const QString&)> hook;
    {
        std::lock_guard lock(state.Mutex);
        if (state.Protected.contains(path))
            throw IOError("The file '" + Utf8(QDir::toNativeSeparators(path)) +
                          "' could not be read earlier and is left unchanged.");
        hook = state.BeforeReplace;
    }
    QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + Utf8(QDir::toNativeSeparators(folder)) + "'.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IOError("Could not write the file '" + Utf8(QDir::toNativeSeparators(path)) +
                      "': " + Utf8(file.errorString()));
    if (file.write(content) != content.size())
        throw IOError("Could not write the file '" + Utf8(QDir::toNativeSeparators(path)) +
                      "': " + Utf8(file.errorString()));
    // Until commit the old file is untouched; the temporary file is discarded when the write
    // is abandoned.
    if (hook)
        hook(path);
    if (!file.commit())
        throw IOError("Could not write the file '" + Utf8(QDir::toNativeSeparators(path)) +
                      "': " + Utf8(file.errorString()));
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
        try {
            WriteNow(key, request.Content);
        } catch (...) {
            request.Promise->setException(std::current_exception());
        }
        request.Promise->finish();
    }
}

}  // namespace

std::optional<QByteArray> FileStore::ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw IOError("Could not read the file '" + Utf8(QDir::toNativeSeparators(path)) +
                      "': " + Utf8(file.errorString()));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IOError("Could not read the file '" + Utf8(QDir::toNativeSeparators(path)) +
                      "': " + Utf8(file.errorString()));
    return content;
}

QCoro::Task<std::optional<QByteArray>> FileStore::ReadAllAsync(QString path)
{
    auto read = [path] { return ReadAll(path); };
    std::optional<QByteArray> content = co_await Background::Run(read);
    co_return content;
}

QFuture<void> FileStore::StartWrite(const QString& path, QByteArray content)
{
    QString key = KeyOf(path);
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    bool startDrain = false;
    {
        StoreState& state = State();
        std::lock_guard lock(state.Mutex);
        auto [queue, created] = state.Queues.try_emplace(key);
        queue->second.Pending.push_back(WriteRequest{std::move(content), promise});
        // A queue that exists already has its drain running; it will take this request too.
        startDrain = created;
    }
    if (startDrain)
        WritePool().start([key] { Drain(key); });
    return future;
}

void FileStore::WriteAll(const QString& path, const QByteArray& content)
{
    StartWrite(path, content).waitForFinished();
}

QCoro::Task<> FileStore::WriteAllAsync(QString path, QByteArray content)
{
    co_await StartWrite(path, std::move(content));
}

std::optional<QString> FileStore::SetAside(const QString& path, const QString& reason)
{
    QString key = KeyOf(path);
    QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = key + QStringLiteral(".unreadable-") + stamp;
    for (int attempt = 2; QFileInfo::exists(target); ++attempt)
        target = key + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(attempt);

    QString shown = QDir::toNativeSeparators(key);
    if (QFile::rename(key, target)) {
        ApplicationErrorSink::Report(
            QStringLiteral("Unreadable File"),
            QStringLiteral("The file \"%1\" could not be read. It has been kept as \"%2\" and a new file "
                           "will be started in its place.\r\n%3")
                .arg(shown, QDir::toNativeSeparators(target), reason));
        return target;
    }
    {
        StoreState& state = State();
        std::lock_guard lock(state.Mutex);
        state.Protected.insert(key);
    }
    ApplicationErrorSink::Report(
        QStringLiteral("Unreadable File"),
        QStringLiteral("The file \"%1\" could not be read, and it could not be renamed to keep it. It is left "
                       "unchanged, and changes that would be saved in it are not saved while the program "
                       "runs.\r\n%2")
            .arg(shown, reason));
    return std::nullopt;
}

void FileStore::SetBeforeReplaceHookForTesting(std::function<void(const QString& path)> hook)
{
    StoreState& state = State();
    std::lock_guard lock(state.Mutex);
    state.BeforeReplace = std::move(hook);
}

}  // namespace orbalt
