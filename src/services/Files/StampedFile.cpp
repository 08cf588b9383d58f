/*
 * Holds the steps that the save loop of WriteAsync is built from: reading the file, waiting for
 * another writer, writing under a condition, and wording what the user is told. ReadAsync sets the
 * stamp that the next save compares the file with. A write that lost the race comes back from
 * WriteIfUnchangedAsync as false, which sends the loop round again, while other failures leave as
 * exceptions. The hook and the look count set for tests are shared by the whole process, not kept
 * per file.
 */
#include "services/Files/StampedFile.h"

#include <atomic>

#include <QCoro/QCoroTimer>
#include <QDir>

#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileStore.h"

namespace orbalt {

namespace {

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(path); }

std::function<void(const QString&)>& SettleHook()
{
    // Made at the first call and handed out by reference, so that the setter replaces the very
    // hook SettleAsync calls.
    static std::function<void(const QString&)> hook;
    return hook;
}

}  // namespace

QCoro::Task<std::optional<QByteArray>> StampedFile::ReadAsync()
{
    QCoro::Task<std::optional<QByteArray>> reading = ReadNowAsync(path_);
    std::optional<QByteArray> content = co_await std::move(reading);
    // Stamped before the reset below: an empty file is remembered as empty and not as missing,
    // although the caller gets none for both.
    stamp_ = FileStamp::Of(content);
    if (content && content->isEmpty())
        content.reset();
    co_return content;
}

QCoro::Task<std::optional<QByteArray>> StampedFile::ReadNowAsync(QString path)
{
    std::optional<QByteArray> content = co_await FileStore::ReadAllAsync(path);
    co_return content;
}

QCoro::Task<> StampedFile::SettleAsync(QString path)
{
    // Calling an empty std::function throws, so a hook that was never set is passed over.
    if (SettleHook())
        SettleHook()(path);
    co_await QCoro::sleepFor(SettleDelay);
}

void StampedFile::SetSettleHookForTesting(std::function<void(const QString& path)> hook)
{
    SettleHook() = std::move(hook);
}

namespace {

std::atomic<int>& SettleLooksSet()
{
    static std::atomic<int> looks{0};
    return looks;
}

}  // namespace

void StampedFile::SetSettleLooksForTesting(int looks) { SettleLooksSet() = looks; }

int StampedFile::SettleLooksNow()
{
    // Read once, so the value tested is the value returned even if it is set in between. With 0
    // the default holds: 2000 / 50 + 1 = 41 looks, with 40 pauses between them.
    const int set = SettleLooksSet();
    return set > 0 ? set : SettleLooks;
}

QCoro::Task<bool> StampedFile::WriteIfUnchangedAsync(QString path, QByteArray content, FileStamp expected)
{
    bool changed = false;
    try {
        co_await FileStore::WriteAllIfUnchangedAsync(path, content, expected);
    } catch (const FileChangedMeanwhile&) {
        // Only this exception means that the file changed; any other one passes through and ends
        // the save.
        changed = true;
    }
    co_return !changed;
}

QString StampedFile::ChangedNotice(const QString& path)
{
    return QStringLiteral("Another program changed the file \u201C%1\u201D after this program read it.").arg(ShownPath(path));
}

QString StampedFile::ReplacedText(const QString& path, Found found)
{
    QString what;
    switch (found) {
    case Found::Removed:
        what = QStringLiteral("It was gone when this program saved it");
        break;
    case Found::Empty:
        what = QStringLiteral("It was still empty when this program saved it, after waiting for it to be written");
        break;
    // WriteAsync asks for this text only when merge gave nothing, so content found here is content
    // with nothing to keep.
    case Found::Content:
        what = QStringLiteral("It held null (nothing to keep) when this program saved it");
        break;
    }
    return ChangedNotice(path) + QStringLiteral(" ") + what +
           QStringLiteral(", so it was written anew with this program's content alone.");
}

namespace {

// A file left part new and part old by a save cut short (this one's, or an earlier one's) has
// its whole old content beside it: every failure that leaves the file as it is says where.
std::string NamingTheCopyLeft(const QString& path, const QString& failure)
{
    return FileStore::WithCopyLeft(path, failure).toStdString();
}

}  // namespace

IOError StampedFile::Unreadable(const QString& path, const QString& reason)
{
    // Both texts go into one arg call, so a "%2" within the path is not taken for the place of the
    // reason.
    return IOError(NamingTheCopyLeft(path, QStringLiteral("Another program changed the file '%1' after this program read it, "
                                                     "and its content cannot be read, so it was left as it is: %2")
                                          .arg(ShownPath(path), reason)));
}

IOError StampedFile::KeptChanging(const QString& path)
{
    return IOError(NamingTheCopyLeft(path, QStringLiteral("Another program kept changing the file '%1' while this program "
                                                     "saved it, so it was left as it is. Save again when the other "
                                                     "program is done.")
                                          .arg(ShownPath(path))));
}

}  // namespace orbalt
