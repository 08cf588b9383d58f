#include "services/Files/FileKeptCopyRecord.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#ifndef Q_OS_WIN
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#endif

#include "services/Files/FileAccess.h"

namespace orbalt {

// The file store never writes into a file on Windows (see FileKeptCopy), so nothing there
// reads or writes a record.
#ifndef Q_OS_WIN
namespace {

constexpr const char* FirstHeading = "Orbalt kept copy 1";
constexpr const char* SecondHeading = "Orbalt kept copy 2";
constexpr const char* FinishedLine = "Orbalt kept copy done\n";
// A record is a few short lines; anything longer is no record of ours.
constexpr off_t LargestRecord = 512;
// The attribute a save into a file marks it with. In the user's namespace, so whoever may
// write the file may set it, and a copy of the file made elsewhere keeps nothing that matters.
constexpr const char* MarkAttribute = "user.orbalt.save";
// Marks are 32 hexadecimal digits; a longer value is none of ours.
constexpr std::size_t LargestMark = 64;
// What a mark that is none of ours reads as: no mark of a save is ever this.
const QByteArray ForeignMark = QByteArrayLiteral("?");

QByteArray NoneOr(const QByteArray& field) { return field.isEmpty() ? QByteArrayLiteral("-") : field; }

std::optional<std::uint64_t> Unsigned(const QByteArray& field)
{
    bool ok = false;
    const qulonglong value = field.toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// A field that may be "-" (not known): false when it is neither that nor a number.
bool UnsignedOrNone(const QByteArray& field, std::optional<std::uint64_t>& value)
{
    value = std::nullopt;
    if (field == "-")
        return true;
    value = Unsigned(field);
    return value.has_value();
}

bool BirthOrNone(const QByteArray& field, std::optional<FileKeptCopyRecord::FileTie::Birth>& birth)
{
    birth = std::nullopt;
    if (field == "-")
        return true;
    const QList<QByteArray> parts = field.split('.');
    bool secondsOk = false;
    const qlonglong seconds = parts.value(0).toLongLong(&secondsOk);
    const std::optional<std::uint64_t> nanoseconds = Unsigned(parts.value(1));
    if (parts.size() != 2 || !secondsOk || !nanoseconds || *nanoseconds >= 1'000'000'000)
        return false;
    birth = FileKeptCopyRecord::FileTie::Birth{seconds, static_cast<std::uint32_t>(*nanoseconds)};
    return true;
}

// "<word> <field> <field> ...": the fields, when the line has that word and `count` of them.
std::optional<QList<QByteArray>> Fields(const QByteArray& line, const char* word, qsizetype count)
{
    QList<QByteArray> fields = line.split(' ');
    if (fields.size() != count + 1 || fields.front() != word)
        return std::nullopt;
    fields.removeFirst();
    for (const QByteArray& field : fields)
        if (field.isEmpty())
            return std::nullopt;
    return fields;
}

std::optional<FileKeptCopyRecord> ParsedRecord(const QByteArray& text)
{
    if (!text.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    FileKeptCopyRecord record;
    std::optional<QList<QByteArray>> file;
    std::optional<QList<QByteArray>> copy;
    if (lines.size() == 3 && lines[0] == FirstHeading) {
        record.Version = FileKeptCopyRecord::Form::First;
        file = Fields(lines[1], "file", 2);
        copy = Fields(lines[2], "copy", 3);
    } else if (lines.size() == 4 && lines[0] == SecondHeading) {
        const std::optional<QList<QByteArray>> mark = Fields(lines[2], "mark", 1);
        file = Fields(lines[1], "file", 4);
        copy = Fields(lines[3], "copy", 3);
        std::optional<std::uint64_t> generation;
        if (!mark || !file || !BirthOrNone((*file)[2], record.File.Born) || !UnsignedOrNone((*file)[3], generation))
            return std::nullopt;
        record.File.Generation = generation ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*generation))
                                            : std::nullopt;
        record.File.Mark = mark->front() == "-" ? QByteArray() : mark->front();
    }
    if (!file || !copy)
        return std::nullopt;
    const std::optional<std::uint64_t> fileDevice = Unsigned((*file)[0]), fileNumber = Unsigned((*file)[1]),
                                       copyDevice = Unsigned((*copy)[0]), copyNumber = Unsigned((*copy)[1]);
    bool sizeOk = false;
    record.CopySize = (*copy)[2].toLongLong(&sizeOk);
    if (!fileDevice || !fileNumber || !copyDevice || !copyNumber || !sizeOk)
        return std::nullopt;
    record.File.Device = *fileDevice;
    record.File.Number = *fileNumber;
    record.CopyDevice = *copyDevice;
    record.CopyNumber = *copyNumber;
    return record;
}

}  // namespace

std::optional<FileKeptCopyRecord::FileTie> FileKeptCopyRecord::TieOf(int handle, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if ((handle >= 0 ? ::fstat(handle, &status) : ::stat(name.constData(), &status)) != 0)
        return std::nullopt;
    FileTie tie;
    tie.Device = status.st_dev;
    tie.Number = status.st_ino;
#if defined(Q_OS_LINUX) && defined(STATX_BTIME)
    struct statx extended {};
    const int looked = handle >= 0 ? ::statx(handle, "", AT_EMPTY_PATH, STATX_BTIME, &extended)
                                   : ::statx(AT_FDCWD, name.constData(), 0, STATX_BTIME, &extended);
    if (looked == 0 && (extended.stx_mask & STATX_BTIME))
        tie.Born = FileTie::Birth{extended.stx_btime.tv_sec, extended.stx_btime.tv_nsec};
#endif
#ifdef Q_OS_LINUX
    if (handle >= 0) {
        // The kernel writes an int, whatever size the request's number names.
        int generation = 0;
        if (::ioctl(handle, FS_IOC_GETVERSION, &generation) == 0)
            tie.Generation = static_cast<std::uint32_t>(generation);
        char mark[LargestMark];
        const ssize_t size = ::fgetxattr(handle, MarkAttribute, mark, sizeof mark);
        if (size >= 0)
            tie.Mark = QByteArray(mark, size);
        else if (errno == ENODATA || errno == ENOTSUP)
            tie.Mark = QByteArray();
        else if (errno == ERANGE)
            tie.Mark = ForeignMark;
    }
#endif
    return tie;
}

std::optional<QString> FileKeptCopyRecord::PutMark(int handle, QByteArray& mark)
{
    mark.clear();
#ifdef Q_OS_LINUX
    QByteArray token;
    for (int part = 0; part < 4; ++part)
        token += QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
    if (::fsetxattr(handle, MarkAttribute, token.constData(), std::size_t(token.size()), 0) != 0) {
        // Where the file system keeps no such attributes, the file's number, birth and
        // generation alone tie a record to it.
        if (errno == ENOTSUP)
            return std::nullopt;
        return FileAccess::SystemError(errno);
    }
    // On the disk before the record that names it, or a crash could leave a record whose
    // file, part new, no longer shows the mark.
    if (::fsync(handle) != 0)
        return FileAccess::SystemError(errno);
    mark = token;
#else
    Q_UNUSED(handle);
#endif
    return std::nullopt;
}

void FileKeptCopyRecord::RemoveMark(int handle, const QByteArray& mark)
{
#ifdef Q_OS_LINUX
    if (!mark.isEmpty())
        ::fremovexattr(handle, MarkAttribute);
#else
    Q_UNUSED(handle);
    Q_UNUSED(mark);
#endif
}

FileKeptCopyRecord::Reading FileKeptCopyRecord::Read(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    Reading reading;
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return reading;
    reading.Owner = status.st_uid;
    reading.WrittenNanoseconds = std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    if (!S_ISREG(status.st_mode)) {
        reading.What = Kind::NotAFile;
        return reading;
    }
    reading.What = status.st_size == 0 ? Kind::Empty : Kind::Unreadable;
    if (status.st_size == 0 || status.st_size > LargestRecord)
        return reading;
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return reading;
    struct stat opened {};
    char text[LargestRecord + 1] {};
    ssize_t size = -1;
    if (::fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == status.st_dev &&
        opened.st_ino == status.st_ino)
        size = ::pread(handle, text, LargestRecord + 1, 0);
    // Nothing was written through this handle: closing it cannot lose anything.
    ::close(handle);
    if (size <= 0 || size > LargestRecord)
        return reading;
    const QByteArray read(text, size);
    if (read == FinishedLine) {
        reading.What = Kind::Finished;
        return reading;
    }
    reading.Record = ParsedRecord(read);
    if (reading.Record)
        reading.What = Kind::Read;
    return reading;
}

QByteArray FileKeptCopyRecord::FinishedText() { return QByteArray(FinishedLine); }

QByteArray FileKeptCopyRecord::Text() const
{
    const QByteArray born = File.Born ? QByteArray::number(qint64(File.Born->Seconds)) + '.' +
                                            QByteArray::number(File.Born->Nanoseconds).rightJustified(9, '0')
                                      : QByteArray();
    const QByteArray generation = File.Generation ? QByteArray::number(*File.Generation) : QByteArray();
    return QByteArray(SecondHeading) + "\nfile " + QByteArray::number(quint64(File.Device)) + ' ' +
           QByteArray::number(quint64(File.Number)) + ' ' + NoneOr(born) + ' ' + NoneOr(generation) + "\nmark " +
           NoneOr(File.Mark.value_or(QByteArray())) + "\ncopy " + QByteArray::number(quint64(CopyDevice)) + ' ' +
           QByteArray::number(quint64(CopyNumber)) + ' ' + QByteArray::number(qint64(CopySize)) + '\n';
}

bool FileKeptCopyRecord::Names(const FileTie& now) const
{
    if (File.Device != now.Device || File.Number != now.Number)
        return false;
    if (Version == Form::First)
        return true;
    if (File.Born && now.Born && *File.Born != *now.Born)
        return false;
    if (File.Generation && now.Generation && *File.Generation != *now.Generation)
        return false;
    // A record made where the file could carry no mark is tied by the rest alone.
    const QByteArray recorded = File.Mark.value_or(QByteArray());
    return recorded.isEmpty() || !now.Mark || *now.Mark == recorded;
}
#endif

}  // namespace orbalt
