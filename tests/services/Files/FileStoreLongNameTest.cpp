// A file whose name the file system takes can be saved, however near its longest name it is:
// every file the save makes beside it (the new content, the copy of the old content and its
// record, a file set aside) has a name that fits too, and is still known for the program's
// own. A proposed file name (a CSV export's) is one a save can write.

#include <cerrno>
#include <cstring>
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
};
// clang-format on

class FileStoreLongNameTest : public test::FileStoreSandbox, public testing::WithParamInterface<LongNameCase> {
protected:
    void SetUp() override
    {
        name_ = NameOf(GetParam());
        path_ = PathOf(name_);
        ASSERT_LE(QFile::encodeName(name_).size(), 255);
    }

    // Every entry beside the file has a name of whole characters the file system took.
    void ExpectNamesWhole() const
    {
        for (const QString& name : Entries()) {
            EXPECT_LE(QFile::encodeName(name).size(), 255) << name.toStdString();
            EXPECT_EQ(QString::fromUtf8(QFile::encodeName(name)), name) << "cut inside a character";
        }
    }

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
    const QString second = PathOf("Also.orbalt");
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

    ASSERT_TRUE(QFile::rename(*copy, PathOf("Moved")));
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
    const QString left = FileNeighbourName::Stem(path_, 19) + QStringLiteral(".orbalt-save-AbC123");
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
