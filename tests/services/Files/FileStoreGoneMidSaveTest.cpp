// A save that writes into a file (another user's, one with a second name) never says it
// succeeded when the file is no longer at its name when the save ends: another user removed
// it, renamed it away or put something else in its place while it was written. The save fails
// and says so; the file, wherever it went, keeps what it held; and nothing of the save is left
// beside the name.

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "UnprivilegedUser.h"
#include "base/Errors.h"
#include "services/Files/FileStamp.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

using test::UnprivilegedUser;

// What another user does to the name while the save writes into the file.
enum class Gone { Removed, RenamedAway, AnotherFileInItsPlace, APipeInItsPlace };
// When: once the old content is kept, right before the first new byte; or once all of the new
// content is in the file, before it is made final.
enum class Moment { BeforeTheFirstByte, AfterTheLastByte };
// Which of the store's saves writes: a whole content (lists, settings, presets, a CSV file), a
// streamed one (the workspace), each also conditional on what was read.
enum class Save { Whole, WholeIfUnchanged, Streamed, StreamedIfUnchanged };

struct GoneCase {
    const char* Name;
    Gone What;
    Moment When;
    Save How;
};

void PrintTo(const GoneCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreGoneMidSaveTest : public test::FileStoreSandbox {
protected:
    void Do(Gone what) const
    {
        const QByteArray name = QFile::encodeName(path_);
        switch (what) {
        case Gone::Removed: ASSERT_EQ(::unlink(name.constData()), 0) << std::strerror(errno); break;
        case Gone::RenamedAway:
            ASSERT_EQ(::rename(name.constData(), QFile::encodeName(moved_).constData()), 0) << std::strerror(errno);
            break;
        case Gone::AnotherFileInItsPlace:
            Put(path_ + ".theirs", "theirs");
            ASSERT_EQ(::rename(QFile::encodeName(path_ + ".theirs").constData(), name.constData()), 0);
            break;
        case Gone::APipeInItsPlace:
            ASSERT_EQ(::unlink(name.constData()), 0);
            ASSERT_EQ(::mkfifo(name.constData(), 0666), 0) << std::strerror(errno);
            break;
        }
    }

    // Saves "new content" the case's way; gives the error the save ended with ("" for none).
    std::string SaveFails(Save how) const
    {
        const FileStamp read = FileStamp::Of(QByteArray("old content"));
        const std::optional<FileStatusStamp> stood = FileStatusStamp::Of(path_);
        try {
            switch (how) {
            case Save::Whole: FileStore::WriteAll(path_, "new content"); break;
            case Save::WholeIfUnchanged:
                test::Await(FileStore::WriteAllIfUnchangedAsync(path_, "new content", read));
                break;
            case Save::Streamed:
            case Save::StreamedIfUnchanged: {
                FileWriteStream stream(path_, how == Save::Streamed ? std::nullopt : stood);
                stream.Write("new ");
                stream.Write("content");
                HandedBack::Wait(stream.Finish());
                break;
            }
            }
        } catch (const IOError& error) {
            return error.what();
        }
        return "";
    }

    // Arranges for `what` at `when` of the next save.
    void At(Moment when, Gone what)
    {
        auto once = [this, what] {
            if (done_++ == 0)
                Do(what);
        };
        if (when == Moment::AfterTheLastByte)
            FileStore::SetBeforeReplaceHookForTesting([once](const QString&) { once(); });
        else
            FileStore::SetStepHookForTesting([once](const QString&, const char* step) {
                if (std::strcmp(step, "kept") == 0)
                    once();
            });
    }

    // What is at the name and where the file went, as the other user left them.
    void ExpectLeftAsTheOtherUserLeftIt(Gone what, const QString& otherName) const
    {
        struct stat status {};
        switch (what) {
        case Gone::Removed: EXPECT_FALSE(QFile::exists(path_)); break;
        case Gone::RenamedAway:
            EXPECT_FALSE(QFile::exists(path_));
            EXPECT_EQ(test::BytesOf(moved_), QByteArray("old content"));
            break;
        case Gone::AnotherFileInItsPlace: EXPECT_EQ(test::BytesOf(path_), QByteArray("theirs")); break;
        case Gone::APipeInItsPlace:
            ASSERT_EQ(::lstat(QFile::encodeName(path_).constData(), &status), 0);
            EXPECT_TRUE(S_ISFIFO(status.st_mode));
            break;
        }
        // The file written into holds its old content, through the name it still has.
        if (!otherName.isEmpty()) {
            EXPECT_EQ(test::BytesOf(otherName), QByteArray("old content"));
        }
        // Nothing of the save is left: no new content, no copy, no record.
        for (const QString& name : Entries())
            EXPECT_FALSE(name.contains(QStringLiteral(".orbalt-"))) << name.toStdString();
    }

    const QString path_ = PathOf("Workspace.orbalt");
    const QString moved_ = PathOf("Moved.orbalt");
    int done_ = 0;
};

class FileStoreGoneMidSaveCaseTest : public FileStoreGoneMidSaveTest, public testing::WithParamInterface<GoneCase> {};

// The file has a second name, so the save writes into it.
TEST_P(FileStoreGoneMidSaveCaseTest, TheSaveFailsAndSaysSo)
{
    const GoneCase& c = GetParam();
    Put(path_, "old content");
    const QString second = PathOf("Also.orbalt");
    ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(second).constData()), 0);
    At(c.When, c.What);

    const std::string error = SaveFails(c.How);

    EXPECT_EQ(done_, 1);
    EXPECT_NE(error, "") << "the save said it succeeded";
    EXPECT_NE(error.find("'" + QDir::toNativeSeparators(path_).toStdString() + "'"), std::string::npos) << error;
    ExpectLeftAsTheOtherUserLeftIt(c.What, second);
}

std::vector<GoneCase> GoneCases()
{
    struct Named {
        const char* Name;
        int Value;
    };
    const Named whats[] = {{"Removed", int(Gone::Removed)},
                           {"RenamedAway", int(Gone::RenamedAway)},
                           {"AnotherFileInItsPlace", int(Gone::AnotherFileInItsPlace)},
                           {"APipeInItsPlace", int(Gone::APipeInItsPlace)}};
    const Named whens[] = {{"BeforeTheFirstByte", int(Moment::BeforeTheFirstByte)},
                           {"AfterTheLastByte", int(Moment::AfterTheLastByte)}};
    const Named hows[] = {{"Whole", int(Save::Whole)},
                          {"WholeIfUnchanged", int(Save::WholeIfUnchanged)},
                          {"Streamed", int(Save::Streamed)},
                          {"StreamedIfUnchanged", int(Save::StreamedIfUnchanged)}};
    // The names live as long as the test program.
    static std::vector<std::string> names;
    names.reserve(std::size(whats) * std::size(whens) * std::size(hows));
    std::vector<GoneCase> cases;
    for (const Named& what : whats)
        for (const Named& when : whens)
            for (const Named& how : hows) {
                names.push_back(std::string(what.Name) + when.Name + how.Name);
                cases.push_back(
                    GoneCase{names.back().c_str(), Gone(what.Value), Moment(when.Value), Save(how.Value)});
            }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreGoneMidSaveCaseTest, testing::ValuesIn(GoneCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// As the users met it: the file is the administrator's, in a folder everyone may
// write; another user saves it (written into, as its owner stays), and the owner removes it
// while all of the new content goes in. That user hears that nothing was saved; the folder is
// as the owner left it.
TEST_F(FileStoreGoneMidSaveTest, AnotherUsersFileRemovedByItsOwnerIsNoSave)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    Put(path_, "old content");
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0666), 0);
    At(Moment::AfterTheLastByte, Gone::Removed);

    std::string error;
    {
        UnprivilegedUser user;
        error = SaveFails(Save::StreamedIfUnchanged);
    }

    EXPECT_EQ(done_, 1);
    EXPECT_EQ(error, "Could not write the file '" + QDir::toNativeSeparators(path_).toStdString() +
                         "': another program removed it, or gave it another name, while it was saved, so nothing was "
                         "saved under its name");
    EXPECT_EQ(Entries(), QStringList());
}

}  // namespace
}  // namespace orbalt
