// A file whose name the file system takes can be saved, however near its longest name it is:
// every file the save makes beside it (the new content, the copy of the old content and its
// record, a file set aside) has a name that fits too, and is still known for the program's
// own. A proposed file name (a CSV export's) is one a save can write.

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/Errors.h"
#include "services/Files/FileNeighbourName.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Files/ProposedFileName.h"
#include "services/Mvvm/HandedBack.h"
#include "support/ErrorSinkRecorder.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

// Ends a save into the file once the new content is in it, as the program's end would; the
// file is given a short second name meanwhile (its own name leaves no room for a longer one).
void CutShortAt(const QString& path, const QByteArray& content)
{
    const QByteArray second = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/second-name"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), second.constData()), 0) << std::strerror(errno);
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw FileStore::EndedForTesting(); });
    EXPECT_THROW(FileStore::WriteAll(path, content), FileStore::EndedForTesting);
    FileStore::SetBeforeReplaceHookForTesting({});
    ::unlink(second.constData());
}

struct LongNameCase {
    const char* Name;
    // The name's characters, repeated until the name (and ".orbalt") has as many bytes as it
    // can up to `Bytes`.
    const char16_t* Letter;
    int Bytes;
    // The bytes of the whole path of the folder the file is in; 0 for the test's own folder.
    int FolderBytes = 0;
};

void PrintTo(const LongNameCase& c, std::ostream* out) { *out << c.Name; }

QString NameOf(const LongNameCase& c)
{
    const QString letter = QString::fromUtf16(c.Letter);
    const QString extension = QStringLiteral(".orbalt");
    QString name;
    while ((name + letter + extension).toUtf8().size() <= c.Bytes)
        name += letter;
    return name + extension;
}

// clang-format off
const LongNameCase LongNames[] = {
    {"Latin240", u"a", 240},
    {"Latin255", u"a", 255},
    {"Accented255", u"\u00e9", 255},
    {"Japanese255", u"\u6708", 255},
    {"Moon255", u"\U0001F319", 255},
    // Short enough for every neighbour as it is: its neighbours keep its whole name.
    {"Latin220", u"a", 220},
    // Whole paths the system takes, near its longest (4,095 bytes): a shell saves them.
    {"PathOf4085", u"a", 90, 3994},
    {"PathOf4095", u"a", 100, 3994},
    {"JapanesePathOf4095", u"\u6708", 100, 3994},
    {"MoonPathOf4095", u"\U0001F319", 99, 3995},
    // The longest name in a folder whose path leaves it room for no more.
    {"Latin255PathOf4095", u"a", 255, 3839},
    // A short name that leaves its neighbours room only once the folder's path is counted.
    {"ShortNamePathOf4095", u"a", 40, 4054},
};
// clang-format on

// A folder inside `base` whose whole path is `bytes` bytes long, made of names of at most
// 200 bytes.
QString DeepFolderIn(const QString& base, int bytes)
{
    QString folder = base;
    while (bytes - QFile::encodeName(folder).size() > 201)
        folder += QLatin1Char('/') + QString(200, u'd');
    folder += QLatin1Char('/') + QString(bytes - QFile::encodeName(folder).size() - 1, u'e');
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(QFile::encodeName(folder).size(), bytes);
    return folder;
}

class FileStoreLongNameTest : public test::FileStoreSandbox, public testing::WithParamInterface<LongNameCase> {
protected:
    void SetUp() override
    {
        place_ = GetParam().FolderBytes > 0 ? DeepFolderIn(folder_.path(), GetParam().FolderBytes) : folder_.path();
        name_ = NameOf(GetParam());
        path_ = Here(name_);
        ASSERT_LE(QFile::encodeName(name_).size(), 255);
        ASSERT_LE(QFile::encodeName(path_).size(), 4095);
    }

    QString Here(const QString& name) const { return QDir(place_).filePath(name); }

    // Everything in the file's folder, hidden entries, links and pipes included, by name.
    QStringList Entries() const
    {
        return QDir(place_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Every entry beside the file has a name of whole characters the file system took, and a
    // whole path the system takes.
    void ExpectNamesWhole() const
    {
        for (const QString& name : Entries()) {
            EXPECT_LE(QFile::encodeName(name).size(), 255) << name.toStdString();
            EXPECT_LE(QFile::encodeName(Here(name)).size(), 4095) << name.toStdString();
            EXPECT_EQ(QString::fromUtf8(QFile::encodeName(name)), name) << "cut inside a character";
        }
    }

    QString place_;
    QString name_;
    QString path_;
};

TEST_P(FileStoreLongNameTest, IsSavedAsANewFileAndOverTheOldOne)
{
    FileStore::WriteAll(path_, "first");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("first"));
    FileStore::WriteAll(path_, "second");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("second"));
    FileWriteStream stream(path_, FileStatusStamp::Of(path_));
    stream.Write("streamed");
    HandedBack::Wait(stream.Finish());
    EXPECT_EQ(test::BytesOf(path_), QByteArray("streamed"));
    EXPECT_EQ(Entries(), QStringList{name_});
}

// Written into (it has a second name), so its old content is kept beside it while the new one
// goes in: the copy and its record fit, and a save cut short names that copy.
TEST_P(FileStoreLongNameTest, IsWrittenIntoWithItsOldContentKeptBesideIt)
{
    Put(path_, "old content");
    const QString second = Here("Also.orbalt");
    ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(second).constData()), 0);
    FileStore::WriteAll(path_, "new content");
    EXPECT_EQ(test::BytesOf(second), QByteArray("new content"));
    EXPECT_EQ(Entries(), (QStringList{"Also.orbalt", name_}));
    ASSERT_EQ(::unlink(QFile::encodeName(second).constData()), 0);

    CutShortAt(path_, "half");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value()) << Entries().join(", ").toStdString();
    EXPECT_EQ(test::BytesOf(*copy), QByteArray("new content"));
    ExpectNamesWhole();
    EXPECT_THROW(FileStore::WriteAll(path_, "newer"), IOError);

    ASSERT_TRUE(QFile::rename(*copy, Here("Moved")));
    FileStore::WriteAll(path_, "newer");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
    EXPECT_EQ(Entries(), (QStringList{"Moved", name_}));
}

// What a write cut short left beside the file is known and removed at the next save.
TEST_P(FileStoreLongNameTest, WhatAWriteCutShortLeftGoesAtTheNextSave)
{
    Put(path_, "old");
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw FileStore::EndedForTesting(); });
    EXPECT_THROW(FileStore::WriteAll(path_, "cut short"), FileStore::EndedForTesting);
    FileStore::SetBeforeReplaceHookForTesting({});
    // The temporary of a write whose program ended stays (here the store removed it itself,
    // as it does for a write abandoned; one is made as the end would leave it).
    const std::optional<QString> stem = FileNeighbourName::Stem(path_, 19);
    ASSERT_TRUE(stem.has_value());
    const QString left = *stem + QStringLiteral(".orbalt-save-AbC123");
    Put(left, "cut short");
    ExpectNamesWhole();

    FileStore::WriteAll(path_, "whole");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("whole"));
    EXPECT_EQ(Entries(), QStringList{name_});
}

TEST_P(FileStoreLongNameTest, AnUnusableOneIsSetAsideUnderANameThatFits)
{
    test::ErrorSinkRecorder errors;
    Put(path_, "[{ not json");
    const std::optional<QString> kept = FileStore::SetAside(path_, "Unexpected end.");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(test::BytesOf(*kept), QByteArray("[{ not json"));
    EXPECT_TRUE(QFileInfo(*kept).fileName().contains(QStringLiteral(".unreadable-"))) << kept->toStdString();
    EXPECT_FALSE(QFile::exists(path_));
    ExpectNamesWhole();
}

INSTANTIATE_TEST_SUITE_P(Names, FileStoreLongNameTest, testing::ValuesIn(LongNames),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TooLongCase {
    const char* Name;
    // The bytes of the folder's whole path (0: the test's own folder) and of the file's name.
    int FolderBytes;
    int NameBytes;
    // Why a write is refused, and a read (none: the file can be read).
    const char* WriteRefusal;
    const char* ReadRefusal;
};

void PrintTo(const TooLongCase& c, std::ostream* out) { *out << c.Name; }

// clang-format off
const TooLongCase TooLong[] = {
    {"PathOf4096", 3994, 101,
     "its path is 4096 bytes long, and the system takes paths of at most 4095 bytes",
     "its path is 4096 bytes long, and the system takes paths of at most 4095 bytes"},
    {"NameOf256", 0, 256,
     "its name is 256 bytes long, and the file system takes names of at most 255 bytes",
     "its name is 256 bytes long, and the file system takes names of at most 255 bytes"},
    // The file's path fits, but no name of the program's own beside it would.
    {"FolderPathOf4070", 4070, 8,
     "the path of its folder is 4070 bytes long, too near the longest path the system takes (4095 bytes) for the "
     "files a save makes beside it: save it in a folder with a shorter path",
     nullptr},
};
// clang-format on

class FileStoreTooLongTest : public test::FileStoreSandbox, public testing::WithParamInterface<TooLongCase> {};

// A path the system would not take, or one whose neighbours it would not, is refused in words
// that say what is too long, and nothing is made beside it.
TEST_P(FileStoreTooLongTest, IsRefusedNamingWhatIsTooLong)
{
    const TooLongCase& c = GetParam();
    const QString place = c.FolderBytes > 0 ? DeepFolderIn(folder_.path(), c.FolderBytes) : folder_.path();
    const QString path = QDir(place).filePath(QString(c.NameBytes - 7, u'a') + QStringLiteral(".orbalt"));
    const QStringList before = QDir(place).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    auto refusal = [&](const std::function<void()>& action) -> std::string {
        try {
            action();
        } catch (const IOError& error) {
            return error.what();
        }
        return "(none)";
    };
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    EXPECT_EQ(refusal([&] { FileStore::WriteAll(path, "new"); }), "Could not write the file '" + shown + "': " + c.WriteRefusal);
    if (c.ReadRefusal) {
        EXPECT_EQ(refusal([&] { FileStore::ReadAll(path); }), "Could not read the file '" + shown + "': " + c.ReadRefusal);
    } else {
        // Made by a shell, it is read and left as it is, also when it would be written into.
        Put(path, "old");
        ASSERT_EQ(test::BytesOf(path), QByteArray("old"));
        EXPECT_EQ(refusal([&] { FileStore::WriteAll(path, "new"); }), "Could not write the file '" + shown + "': " + c.WriteRefusal);
        const QByteArray second = QFile::encodeName(QDir(place).filePath(QStringLiteral("b")));
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), second.constData()), 0);
        EXPECT_EQ(refusal([&] { FileStore::WriteAll(path, "new"); }),
                  "Could not write the file '" + shown + "': its content could not be kept safe beside it while it is "
                  "written (" + c.WriteRefusal + ")");
        ::unlink(second.constData());
        EXPECT_EQ(test::BytesOf(path), QByteArray("old"));
        QFile::remove(path);
    }
    EXPECT_EQ(QDir(place).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, FileStoreTooLongTest, testing::ValuesIn(TooLong),
                         [](const auto& info) { return std::string(info.param.Name); });

class FileStoreNeighboursFoundTest : public test::FileStoreSandbox {};

// The folder is reached by a long path and by a short one (a link to it). A save through the
// long one cuts its neighbours' names to fit that path; through the short one they are still
// the file's own: its copy is named and guarded, and its leftovers go.
TEST_F(FileStoreNeighboursFoundTest, ThroughAShorterSpellingOfTheFolder)
{
    const QString deep = DeepFolderIn(folder_.path(), 3994);
    const QString name = QString(93, u'n') + QStringLiteral(".orbalt");
    const QString longPath = QDir(deep).filePath(name);
    ASSERT_TRUE(QFile::link(deep, PathOf("short")));
    const QString shortPath = PathOf("short/" + name);
    Put(longPath, "old content");
    CutShortAt(longPath, "half");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(longPath);
    ASSERT_TRUE(copy.has_value());
    ASSERT_FALSE(QFileInfo(*copy).fileName().startsWith(name)) << "the neighbours' names were not cut";

    const std::optional<QString> found = FileStore::CopyLeftByASaveCutShort(shortPath);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(QFileInfo(*found).fileName(), QFileInfo(*copy).fileName());
    EXPECT_THROW(FileStore::WriteAll(shortPath, "newer"), IOError);
    EXPECT_EQ(test::BytesOf(*copy), QByteArray("old content"));

    ASSERT_TRUE(QFile::rename(*copy, QDir(deep).filePath(QStringLiteral("Moved"))));
    // A temporary a write through the long path left when the program ended.
    const std::optional<QString> stem = FileNeighbourName::Stem(longPath, 19);
    ASSERT_TRUE(stem.has_value());
    Put(*stem + QStringLiteral(".orbalt-save-AbC123"), "cut short");
    FileStore::WriteAll(shortPath, "newer");
    EXPECT_EQ(test::BytesOf(longPath), QByteArray("newer"));
    EXPECT_EQ(QDir(deep).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Moved", name}));
}

struct WildcardCase {
    const char* Name;
    const char* FileName;
    // A file whose name the wildcard would match.
    const char* Matched;
};

void PrintTo(const WildcardCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreWildcardNameTest : public test::FileStoreSandbox, public testing::WithParamInterface<WildcardCase> {};

// A name holding what a pattern of names would read as a wildcard: its neighbours are its own
// all the same, and no other file's.
TEST_P(FileStoreWildcardNameTest, HasItsNeighboursFound)
{
    const QString path = PathOf(QString::fromUtf8(GetParam().FileName));
    const QString other = PathOf(QString::fromUtf8(GetParam().Matched));
    Put(path, "old content");
    Put(other, "other's old");
    CutShortAt(other, "other's half");
    const std::optional<QString> othersCopy = FileStore::CopyLeftByASaveCutShort(other);
    ASSERT_TRUE(othersCopy.has_value());
    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path).has_value());

    CutShortAt(path, "half");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(test::BytesOf(*copy), QByteArray("old content"));
    EXPECT_THROW(FileStore::WriteAll(path, "newer"), IOError);

    ASSERT_TRUE(QFile::rename(*copy, PathOf("Moved")));
    Put(path + QStringLiteral(".orbalt-save-AbC123"), "cut short");
    FileStore::WriteAll(path, "newer");
    EXPECT_EQ(test::BytesOf(path), QByteArray("newer"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".orbalt-save-AbC123")));
    EXPECT_EQ(FileStore::CopyLeftByASaveCutShort(other), othersCopy);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, FileStoreWildcardNameTest, testing::Values(
    WildcardCase{"SquareBrackets", "Chart [1].orbalt", "Chart 1.orbalt"},
    WildcardCase{"Asterisk", "Chart *.orbalt", "Chart 1.orbalt"},
    WildcardCase{"QuestionMark", "Chart ?.orbalt", "Chart 1.orbalt"}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

class FileStoreLongNamesAlikeTest : public test::FileStoreSandbox {};

// Two names alike in all the bytes a neighbour's name keeps of them: each file's neighbours
// are its own. A save of the one never takes the other's copy for its own leftover, nor names it.
TEST_F(FileStoreLongNamesAlikeTest, TheirNeighboursAreTheirOwn)
{
    const QString common(240, u'x');
    const QString first = PathOf(common + QStringLiteral("-1.orbalt"));
    const QString second = PathOf(common + QStringLiteral("-2.orbalt"));
    EXPECT_NE(FileNeighbourName::Stem(first, 28), FileNeighbourName::Stem(second, 28));
    Put(first, "first old");
    CutShortAt(first, "first half");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(first);
    ASSERT_TRUE(copy.has_value());

    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(second).has_value());
    FileStore::WriteAll(second, "second");
    ASSERT_EQ(::link(QFile::encodeName(second).constData(), QFile::encodeName(PathOf("Also")).constData()), 0);
    FileStore::WriteAll(second, "second again");

    EXPECT_EQ(FileStore::CopyLeftByASaveCutShort(first), copy);
    EXPECT_EQ(test::BytesOf(*copy), QByteArray("first old"));
}

// The stem of a neighbour's name: the name itself while it leaves room, else cut between
// characters, marked, and the same every time.
TEST(FileNeighbourName, ALongNameIsCutBetweenCharactersAndMarked)
{
    const QString moons = QString(100, u'a') + QString::fromUtf16(u"\U0001F319\U0001F319\U0001F319") + QString(140, u'b');
    ASSERT_EQ(QFile::encodeName(moons).size(), 252);
    EXPECT_EQ(FileNeighbourName::StemName(QStringLiteral("Short.json"), 28, 255), QStringLiteral("Short.json"));
    EXPECT_EQ(FileNeighbourName::StemName(QString(227, u'a'), 28, 255), QString(227, u'a'));
    for (qsizetype suffix : {19, 28, 31}) {
        const QString stem = FileNeighbourName::StemName(moons, suffix, 255);
        EXPECT_LE(QFile::encodeName(stem).size() + suffix, 255);
        EXPECT_EQ(QString::fromUtf8(QFile::encodeName(stem)), stem);
        EXPECT_TRUE(stem.contains(u'~'));
        EXPECT_EQ(FileNeighbourName::StemName(moons, suffix, 255), stem);
    }
    // Cut inside the moons: the cut never splits one.
    const QString cut = FileNeighbourName::StemName(moons, 255 - 9 - 102, 255);
    EXPECT_EQ(cut.left(cut.indexOf(u'~')), QString(100, u'a'));
    // A file system of shorter names (143 bytes, as an encrypted home folder has).
    EXPECT_LE(QFile::encodeName(FileNeighbourName::StemName(QString(140, u'c'), 28, 143)).size(), 143 - 28);
}

// A neighbour is known by its stem however far a folder's path had it cut, and never taken for
// another file's.
TEST(FileNeighbourName, AStemIsKnownHoweverFarItWasCut)
{
    const QString name = QString(200, u'a') + QStringLiteral(".orbalt");
    const QString other = QString(200, u'a') + QStringLiteral(".json");
    EXPECT_TRUE(FileNeighbourName::IsStemOf(name, name));
    for (qsizetype longest : {255, 143, 100, 37}) {
        const QString stem = FileNeighbourName::StemName(name, 28, longest);
        EXPECT_LE(QFile::encodeName(stem).size() + 28, longest);
        EXPECT_TRUE(FileNeighbourName::IsStemOf(stem, name)) << longest;
        EXPECT_FALSE(FileNeighbourName::IsStemOf(stem, other)) << longest;
    }
    // The mark of the name after a start that is not the name's.
    const QString marked = FileNeighbourName::StemName(name, 28, 100);
    EXPECT_FALSE(FileNeighbourName::IsStemOf(QStringLiteral("b") + marked.sliced(1), name));
    EXPECT_FALSE(FileNeighbourName::IsStemOf(name.left(20), name));
}

struct ProposedCase {
    const char* Name;
    const char16_t* Letter;
    int Bytes;
};

void PrintTo(const ProposedCase& c, std::ostream* out) { *out << c.Name; }

class ProposedFileNameWrittenTest : public test::FileStoreSandbox, public testing::WithParamInterface<ProposedCase> {};

// A study named with so many bytes proposes a CSV file name that an export then writes.
TEST_P(ProposedFileNameWrittenTest, TheProposedNameCanBeWritten)
{
    const QString letter = QString::fromUtf16(GetParam().Letter);
    QString study;
    while ((study + letter).toUtf8().size() <= GetParam().Bytes)
        study += letter;
    const QString proposed = ProposedFileName::For(study, QStringLiteral(".csv"));
    ASSERT_LE(QFile::encodeName(proposed).size(), 255);
    const QString path = PathOf(proposed);
    FileStore::WriteAll(path, "Date,Event\r\n");
    EXPECT_EQ(test::BytesOf(path), QByteArray("Date,Event\r\n"));
    FileStore::WriteAll(path, "Date,Event\r\n1,2\r\n");
    EXPECT_EQ(Entries(), QStringList{proposed});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, ProposedFileNameWrittenTest, testing::Values(
    ProposedCase{"Latin237", u"a", 237},
    ProposedCase{"Latin255", u"a", 255},
    ProposedCase{"Latin400", u"a", 400},
    ProposedCase{"Accented237", u"\u00e9", 237},
    ProposedCase{"Accented255", u"\u00e9", 255},
    ProposedCase{"Japanese237", u"\u6708", 237},
    ProposedCase{"Japanese255", u"\u6708", 255},
    ProposedCase{"Japanese600", u"\u6708", 600}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

}  // namespace
}  // namespace orbalt
