// Saves through links, under access lists and into folders the user may not write: what the
// file store asks of the system before it replaces a file, and what the replacement keeps.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AccessList.h"
#include "UnprivilegedUser.h"
#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

using test::UnprivilegedUser;

class FileStoreAccessTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    static void Put(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    // Every entry under the test's folder, links as links (a link to a folder is not entered).
    std::string Entries() const { return EntryList().join(QStringLiteral(", ")).toStdString(); }

    QStringList EntryList() const
    {
        QStringList entries;
        QDirIterator each(folder_.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (each.hasNext())
            entries << QDir(folder_.path()).relativeFilePath(each.next());
        entries.sort();
        return entries;
    }

    static std::string LinkText(const QString& link)
    {
        std::error_code error;
        return std::filesystem::read_symlink(QFileInfo(link).filesystemFilePath(), error).string();
    }

    // A link as the user would make it: its text as given, "{folder}" standing for the test's
    // folder.
    void MakeLink(const QString& link, QString text) const
    {
        text.replace(QStringLiteral("{folder}"), folder_.path());
        QDir().mkpath(QFileInfo(PathOf(link)).path());
        ASSERT_EQ(::symlink(QFile::encodeName(text).constData(), QFile::encodeName(PathOf(link)).constData()), 0)
            << link.toStdString() << ": " << std::strerror(errno);
    }

    QTemporaryDir folder_;
};

// ---- Links ----

struct LinkCase {
    const char* Name;
    // Each link and the text it holds; folders named before a link in them are real folders.
    std::vector<std::pair<const char*, const char*>> Links;
    const char* Saved;
    // The file the links finally lead to, and whether it is there before the save.
    const char* Real;
    bool RealExists;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreLinkTest : public FileStoreAccessTest, public testing::WithParamInterface<LinkCase> {};

// The save replaces the file the links finally lead to, and every link stays a link that
// holds what it held.
TEST_P(FileStoreLinkTest, ASaveThroughLinksReplacesTheFileTheyLeadTo)
{
    const LinkCase& c = GetParam();
    if (c.RealExists)
        Put(PathOf(c.Real), "old");
    // A file the links' folder holds under the real file's name, which a link target read
    // from the wrong folder would reach.
    Put(PathOf("Decoy/real.orbalt"), "decoy");
    for (const auto& [link, text] : c.Links)
        MakeLink(link, text);
    QStringList entries = EntryList();
    if (!c.RealExists)
        entries << c.Real;
    entries.sort();
    const std::string expected = entries.join(QStringLiteral(", ")).toStdString();
    std::vector<std::string> texts;
    for (const auto& link : c.Links)
        texts.push_back(LinkText(PathOf(link.first)));

    FileStore::WriteAll(PathOf(c.Saved), "new");

    EXPECT_EQ(test::BytesOf(PathOf(c.Real)), QByteArray("new"));
    for (std::size_t index = 0; index < c.Links.size(); ++index) {
        const QString link = PathOf(c.Links[index].first);
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString() << " is no longer a link";
        EXPECT_EQ(LinkText(link), texts[index]) << link.toStdString();
    }
    EXPECT_EQ(test::BytesOf(PathOf("Decoy/real.orbalt")), QByteArray("decoy"));
    // Nothing else changed and nothing of the write is left.
    EXPECT_EQ(Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, FileStoreLinkTest,
    testing::Values(
        LinkCase{"TwoLinksInOneFolder", {{"a.orbalt", "b.orbalt"}, {"b.orbalt", "real.orbalt"}}, "a.orbalt",
                 "real.orbalt", true},
        LinkCase{"RelativeTargetsReadFromTheFolderOfTheirLink",
                 {{"Decoy/a.orbalt", "../Two/b.orbalt"}, {"Two/b.orbalt", "real.orbalt"}}, "Decoy/a.orbalt",
                 "Two/real.orbalt", true},
        LinkCase{"AbsoluteTargets", {{"a.orbalt", "{folder}/b.orbalt"}, {"b.orbalt", "{folder}/Real/real.orbalt"}},
                 "a.orbalt", "Real/real.orbalt", true},
        // "Linked" stands for "Deep/Inner": a ".." in a link of it climbs from "Deep/Inner".
        LinkCase{"RelativeTargetInALinkedFolder",
                 {{"Deep/Inner/a.orbalt", "../real.orbalt"}, {"Linked", "Deep/Inner"}}, "Linked/a.orbalt",
                 "Deep/real.orbalt", true},
        LinkCase{"ChainToAFileNotYetThere", {{"a.orbalt", "b.orbalt"}, {"b.orbalt", "real.orbalt"}}, "a.orbalt",
                 "real.orbalt", false}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.Name); });

struct LoopCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Links;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreLinkLoopTest : public FileStoreAccessTest, public testing::WithParamInterface<LoopCase> {};

// Links that lead back to one of themselves name no file: the save is refused and says why,
// and the links are left as they were.
TEST_P(FileStoreLinkLoopTest, ASaveThroughLinksInALoopIsRefused)
{
    for (const auto& [link, text] : GetParam().Links)
        MakeLink(link, text);
    const std::string before = Entries();
    const QString path = PathOf(GetParam().Links.front().first);

    try {
        FileStore::WriteAll(path, "new");
        ADD_FAILURE() << "the save through links in a loop was not refused";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), ("Could not write the file '" + QDir::toNativeSeparators(path).toStdString() +
                                    "': the links that lead to it form a loop, so there is no file to write")
                                       .c_str());
    }

    EXPECT_EQ(Entries(), before);
    for (const auto& [link, text] : GetParam().Links)
        EXPECT_EQ(LinkText(PathOf(link)), text);
}

INSTANTIATE_TEST_SUITE_P(Loops, FileStoreLinkLoopTest,
                         testing::Values(LoopCase{"ALinkToItself", {{"self.orbalt", "self.orbalt"}}},
                                         LoopCase{"TwoLinks", {{"a.orbalt", "b.orbalt"}, {"b.orbalt", "a.orbalt"}}},
                                         LoopCase{"ALoopFurtherOn",
                                                  {{"a.orbalt", "b.orbalt"},
                                                   {"b.orbalt", "Sub/c.orbalt"},
                                                   {"Sub/c.orbalt", "../b.orbalt"}}}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.Name); });

struct ChainCase {
    const char* Name;
    int Links;
    bool Written;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreLinkChainTest : public FileStoreAccessTest, public testing::WithParamInterface<ChainCase> {};

// A chain of links as long as the system follows leads to its file; a longer one is refused
// as what it is, no loop.
TEST_P(FileStoreLinkChainTest, AChainLongerThanTheSystemFollowsIsRefusedAsSuch)
{
    const int links = GetParam().Links;
    Put(PathOf("real.orbalt"), "old");
    for (int index = 0; index < links; ++index)
        MakeLink(QStringLiteral("link%1.orbalt").arg(index),
                 index + 1 < links ? QStringLiteral("link%1.orbalt").arg(index + 1) : QStringLiteral("real.orbalt"));
    const std::string before = Entries();
    const QString path = PathOf("link0.orbalt");

    if (GetParam().Written) {
        FileStore::WriteAll(path, "new");
        EXPECT_EQ(test::BytesOf(PathOf("real.orbalt")), QByteArray("new"));
    } else {
        try {
            FileStore::WriteAll(path, "new");
            ADD_FAILURE() << "the save through " << links << " links was not refused";
        } catch (const IOError& error) {
            EXPECT_STREQ(error.what(),
                         ("Could not write the file '" + QDir::toNativeSeparators(path).toStdString() +
                          "': the links that lead to it form a chain longer than the system follows (more than 40 "
                          "links in a row), so there is no file to write")
                             .c_str());
        }
        EXPECT_EQ(test::BytesOf(PathOf("real.orbalt")), QByteArray("old"));
    }
    EXPECT_EQ(Entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FileStoreLinkChainTest,
                         testing::Values(ChainCase{"AsLongAsTheSystemFollows", 40, true},
                                         ChainCase{"OneLinkLonger", 41, false}),
                         [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.Name); });

// ---- Who may replace a file ----

enum class Who { Administrator, Nobody };

struct AccessCase {
    const char* Name;
    Who Owner;
    mode_t Mode;
    // In setfacl's short form; none: the file has no access list.
    const char* AccessList;
    Who Writer;
    bool Written;
};

void PrintTo(const AccessCase& c, std::ostream* out) { *out << c.Name; }

// What of a file says who may use it.
struct FileFacts {
    mode_t Mode = 0;
    uid_t Owner = 0;
    gid_t Group = 0;
    QByteArray AccessList;
};

FileFacts FactsOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return {status.st_mode & 07777, status.st_uid, status.st_gid, test::AccessListOf(path)};
}

class FileStoreUserTest : public FileStoreAccessTest, public testing::WithParamInterface<AccessCase> {};

// The system says whether the user may write the file, its access list counted; a file with
// no write bit at all is kept even from the administrator. A saved file keeps its owner,
// group, mode and access list, whoever saves it.
TEST_P(FileStoreUserTest, TheFileIsReplacedOnlyWhenTheSystemLetsTheUserWriteIt)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    const AccessCase& c = GetParam();
    // The unprivileged user writes beside the file.
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    const QString path = PathOf("Workspace.orbalt");
    Put(path, "old");
    const QByteArray name = QFile::encodeName(path);
    const bool nobody = c.Owner == Who::Nobody;
    ASSERT_EQ(::chown(name.constData(), nobody ? UnprivilegedUser::Nobody : 0, nobody ? UnprivilegedUser::NoGroup : 0),
              0);
    ASSERT_EQ(::chmod(name.constData(), c.Mode), 0);
    if (c.AccessList) {
        const int error = test::SetAccessList(path, QString::fromLatin1(c.AccessList));
        if (error == ENOTSUP)
            GTEST_SKIP() << "the file system of " << folder_.path().toStdString() << " keeps no access lists";
        ASSERT_EQ(error, 0) << std::strerror(error);
    }
    const FileFacts before = FactsOf(path);
    auto save = [&](const QByteArray& content) {
        std::optional<UnprivilegedUser> user;
        if (c.Writer == Who::Nobody)
            user.emplace();
        FileStore::WriteAll(path, content);
    };

    if (c.Written) {
        // The first save leaves the file as writable to the user as it was.
        save("new");
        save("newer");
        EXPECT_EQ(test::BytesOf(path), QByteArray("newer"));
    } else {
        test::ExpectSaveRefused(path, [&] { save("new"); });
    }

    const FileFacts after = FactsOf(path);
    EXPECT_EQ(after.Mode, before.Mode);
    EXPECT_EQ(after.AccessList, before.AccessList);
    EXPECT_EQ(after.Owner, before.Owner);
    EXPECT_EQ(after.Group, before.Group);
    EXPECT_EQ(Entries(), "Workspace.orbalt");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileStoreUserTest,
    testing::Values(
        AccessCase{"NoWriteBitKeepsOutTheAdministrator", Who::Nobody, 0444, nullptr, Who::Administrator, false},
        AccessCase{"TheAdministratorWritesAFileOnlyItsGroupMayWrite", Who::Nobody, 0464, nullptr, Who::Administrator,
                   true},
        AccessCase{"TheAdministratorGivesTheFileBackToItsOwner", Who::Nobody, 0644,
                   "user::rw-,user:1:rw-,group::r--,mask::rw-,other::r--", Who::Administrator, true},
        AccessCase{"TheAdministratorKeepsTheAccessListOfItsOwnFile", Who::Administrator, 0644,
                   "user::rw-,user:1:rw-,group::r--,group:1:r--,mask::rw-,other::r--", Who::Administrator, true},
        AccessCase{"TheModeKeepsTheUserOut", Who::Administrator, 0644, nullptr, Who::Nobody, false},
        AccessCase{"AnAccessListLetsTheUserWrite", Who::Administrator, 0640,
                   "user::rw-,user:65534:rw-,group::r--,mask::rw-,other::---", Who::Nobody, true},
        AccessCase{"AnAccessListLetsTheUserWriteAReadOnlyModeFile", Who::Administrator, 0444,
                   "user::r--,user:65534:rw-,group::r--,mask::rw-,other::r--", Who::Nobody, true},
        AccessCase{"AnAccessListLetsTheUsersGroupWrite", Who::Administrator, 0644,
                   "user::rw-,group::r--,group:65534:rw-,mask::rw-,other::r--", Who::Nobody, true},
        AccessCase{"AnAccessListKeepsTheUserOut", Who::Administrator, 0666,
                   "user::rw-,user:65534:r--,group::rw-,mask::rw-,other::rw-", Who::Nobody, false}),
    [](const testing::TestParamInfo<AccessCase>& info) { return std::string(info.param.Name); });

// The file may be written, its folder may not: the refusal names the folder, not the file.
TEST_F(FileStoreAccessTest, AFolderTheUserMayNotWriteIsNamedInTheRefusal)
{
    const QString folder = PathOf("Locked");
    const QString path = folder + QStringLiteral("/Presets.json");
    Put(path, "[1]");
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    try {
        UnprivilegedUser user;
        FileStore::WriteAll(path, "[2]");
        ADD_FAILURE() << "the save into a folder the user may not write was not refused";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), ("Could not write the file '" + QDir::toNativeSeparators(path).toStdString() +
                                    "': the folder '" + QDir::toNativeSeparators(folder).toStdString() +
                                    "' cannot be written (its permissions do not allow new files in it)")
                                       .c_str());
    }

    EXPECT_EQ(test::BytesOf(path), QByteArray("[1]"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Presets.json"});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

struct SharedFolderCase {
    const char* Name;
    mode_t FolderMode;
    gid_t FolderGroup;
    uid_t FileOwner;
    gid_t FileGroup;
    mode_t FileMode;
    // In setfacl's short form; none: the file has no access list.
    const char* AccessList;
};

void PrintTo(const SharedFolderCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreSharedFolderTest : public FileStoreAccessTest, public testing::WithParamInterface<SharedFolderCase> {};

// The user may write a file that a new file of theirs could not stand in for (it is another
// user's, or of a group they may not give a file): it is written into, and keeps its owner,
// group, mode and access list through two saves, with nothing left beside it.
TEST_P(FileStoreSharedFolderTest, AFileTheUserMayWriteButNotGiveAwayKeepsWhoOwnsIt)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    const SharedFolderCase& c = GetParam();
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0755), 0);
    const QString folder = PathOf("Shared");
    const QString path = folder + QStringLiteral("/Workspace.orbalt");
    Put(path, "old");
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, c.FolderGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.FolderMode), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.FileOwner, c.FileGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.FileMode), 0);
    if (c.AccessList) {
        const int error = test::SetAccessList(path, QString::fromLatin1(c.AccessList));
        if (error == ENOTSUP)
            GTEST_SKIP() << "the file system of " << folder_.path().toStdString() << " keeps no access lists";
        ASSERT_EQ(error, 0) << std::strerror(error);
    }
    const FileFacts before = FactsOf(path);

    {
        UnprivilegedUser user;
        FileStore::WriteAll(path, "new");
        FileStore::WriteAll(path, "newer");
    }

    EXPECT_EQ(test::BytesOf(path), QByteArray("newer"));
    const FileFacts after = FactsOf(path);
    EXPECT_EQ(after.Owner, before.Owner);
    EXPECT_EQ(after.Group, before.Group);
    EXPECT_EQ(after.Mode, before.Mode);
    EXPECT_EQ(after.AccessList, before.AccessList);
    EXPECT_EQ(Entries(), "Shared, Shared/Workspace.orbalt");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileStoreSharedFolderTest,
    testing::Values(
        SharedFolderCase{"AnAccessListInAFolderBothMayWrite", 0777, 0, 0, 0, 0640,
                         "user::rw-,user:65534:rw-,group::r--,mask::rw-,other::---"},
        SharedFolderCase{"AWritableFileInAStickyFolder", 01777, 0, 0, 0, 0666, nullptr},
        SharedFolderCase{"AnAccessListInAStickyFolder", 01777, 0, 0, 0, 0640,
                         "user::rw-,user:65534:rw-,group::r--,mask::rw-,other::---"},
        SharedFolderCase{"AGroupFileInTheGroupsSetgidFolder", 02775, UnprivilegedUser::NoGroup, 0,
                         UnprivilegedUser::NoGroup, 0664, nullptr},
        SharedFolderCase{"TheUsersOwnFileOfAGroupNotTheirs", 0777, 0, UnprivilegedUser::Nobody, 0, 0664, nullptr}),
    [](const testing::TestParamInfo<SharedFolderCase>& info) { return std::string(info.param.Name); });

// A file the user may write but not read is not written into: its old content could not be
// kept safe meanwhile.
TEST_F(FileStoreAccessTest, AnotherUsersFileTheUserMayWriteButNotReadIsRefused)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    const QString path = PathOf("Workspace.orbalt");
    Put(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0602), 0);

    try {
        UnprivilegedUser user;
        FileStore::WriteAll(path, "new");
        ADD_FAILURE() << "the save into a file the user may not read was not refused";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), ("Could not write the file '" + QDir::toNativeSeparators(path).toStdString() +
                                    "': the file cannot be read, so its content could not be kept safe while it is "
                                    "written")
                                       .c_str());
    }

    EXPECT_EQ(test::BytesOf(path), QByteArray("old"));
    EXPECT_EQ(Entries(), "Workspace.orbalt");
}

struct LockedFolderCase {
    const char* Name;
    const char* Saved;
};

void PrintTo(const LockedFolderCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreLockedFolderTest : public FileStoreAccessTest, public testing::WithParamInterface<LockedFolderCase> {};

// A folder on the way that the user may not enter is what the refusal names, as such, though
// every folder exists.
TEST_P(FileStoreLockedFolderTest, AFolderTheUserMayNotEnterIsNamedInTheRefusal)
{
    const QString locked = PathOf("Locked");
    const QString path = PathOf(QString::fromLatin1(GetParam().Saved));
    Put(path, "[1]");
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0755), 0);
    // Nobody but the administrator may enter it: its owner has no search bit either.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0600), 0);

    try {
        UnprivilegedUser user;
        FileStore::WriteAll(path, "[2]");
        ADD_FAILURE() << "the save into a folder the user may not enter was not refused";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), ("Could not write the file '" + QDir::toNativeSeparators(path).toStdString() +
                                    "': the folder '" + QDir::toNativeSeparators(locked).toStdString() +
                                    "' cannot be entered (its permissions do not allow opening it)")
                                       .c_str());
    }

    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0755), 0);
    EXPECT_EQ(test::BytesOf(path), QByteArray("[1]"));
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreLockedFolderTest,
                         testing::Values(LockedFolderCase{"TheFilesOwnFolder", "Locked/Presets.json"},
                                         LockedFolderCase{"AFolderAboveIt", "Locked/Sub/Presets.json"}),
                         [](const testing::TestParamInfo<LockedFolderCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace orbalt
