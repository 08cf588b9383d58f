// A file of another user's that is gone when this user's save of it comes (its owner removed
// it before the save, while the save copied it, or right before the first new byte) is never
// made anew as this user's: the save fails, names whose the file was, and nothing is left at
// the name or beside it. A save of the user's own file gone makes it anew (see
// SaveOverEmptiedFile), and a save left cut short in a file names the whole copy in every
// failure that follows.

#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "UnprivilegedUser.h"
#include "base/Errors.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Files/StampedFile.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"
#include "support/SaveCutShort.h"

namespace orbalt {
namespace {

using test::UnprivilegedUser;

// When the file goes: after this user read it and before the save; while the save copies its
// old content; once that is kept, right before the first new byte.
enum class Gone { BeforeTheSave, WhileCopying, BeforeTheFirstByte };
// Which save: a list read, merged and written back (StampedFile); a whole content written as
// read before (the settings, a CSV file); a streamed one written over how the file stood (the
// workspace).
enum class Save { Merged, Whole, Streamed };

struct GoneCase {
    std::string Name;
    Gone When;
    Save How;
};

void PrintTo(const GoneCase& c, std::ostream* out) { *out << c.Name; }

struct Merged {
    QByteArray Content;
};

class FileStoreOtherUsersFileGone : public test::FileStoreSandbox, public testing::WithParamInterface<GoneCase> {
protected:
    void TearDown() override
    {
        test::FileStoreSandbox::TearDown();
        StampedFile::SetSettleLooksForTesting(0);
    }

    // The save the case's way, as a user who read the file first; the error it ended with.
    std::string SaveFails(const GoneCase& c)
    {
        StampedFile file(path_);
        std::optional<FileStatusStamp> stood;
        switch (c.How) {
        case Save::Merged: test::Await(file.ReadAsync()); break;
        case Save::Whole: FileStore::ReadAll(path_); break;
        case Save::Streamed:
            stood = FileStatusStamp::Of(path_);
            FileStore::ReadAllInPages(path_);
            break;
        }
        if (c.When == Gone::BeforeTheSave)
            Remove();
        try {
            switch (c.How) {
            case Save::Merged: {
                auto merge = [](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
                    co_return Merged{"ours+" + current};
                };
                test::Await(file.WriteAsync<Merged>("ours", merge));
                break;
            }
            case Save::Whole: FileStore::WriteAll(path_, "ours"); break;
            case Save::Streamed: {
                FileWriteStream stream(path_, stood);
                stream.Write("ours");
                HandedBack::Wait(stream.Finish());
                break;
            }
            }
        } catch (const IOError& error) {
            return error.what();
        }
        return "";
    }

    void Remove() { ASSERT_EQ(::unlink(QFile::encodeName(path_).constData()), 0) << std::strerror(errno); }

    const QString path_ = PathOf("Locations.json");
};

TEST_P(FileStoreOtherUsersFileGone, IsNotMadeAnewAsThisUsersFile)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    const GoneCase& c = GetParam();
    // The administrator's list, in a folder every user may write, as a group's shared folder is.
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    Put(path_, "[\"old\"]");
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0666), 0);
    int removed = 0;
    if (c.When != Gone::BeforeTheSave) {
        const char* at = c.When == Gone::WhileCopying ? "copying" : "kept";
        FileStore::SetStepHookForTesting([this, at, &removed](const QString&, const char* step) {
            if (std::strcmp(step, at) == 0 && removed++ == 0)
                Remove();
        });
    }

    std::string error;
    {
        UnprivilegedUser user;
        error = SaveFails(c);
    }

    EXPECT_NE(error, "") << "the save made the file anew";
    EXPECT_NE(error.find(QDir::toNativeSeparators(path_).toStdString()), std::string::npos) << error;
    EXPECT_EQ(removed, c.When == Gone::BeforeTheSave ? 0 : 1);
    // Nothing at the name, nothing of the save beside it.
    EXPECT_EQ(Entries(), QStringList());
}

std::vector<GoneCase> GoneCases()
{
    const struct {
        const char* Name;
        Gone When;
    } whens[] = {{"BeforeTheSave", Gone::BeforeTheSave},
                 {"WhileCopying", Gone::WhileCopying},
                 {"BeforeTheFirstByte", Gone::BeforeTheFirstByte}};
    const struct {
        const char* Name;
        Save How;
    } hows[] = {{"Merged", Save::Merged}, {"Whole", Save::Whole}, {"Streamed", Save::Streamed}};
    std::vector<GoneCase> cases;
    for (const auto& when : whens)
        for (const auto& how : hows)
            cases.push_back({std::string(when.Name) + how.Name, when.When, how.How});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreOtherUsersFileGone, testing::ValuesIn(GoneCases()),
                         [](const auto& info) { return info.param.Name; });

class FileStoreOtherUsersFileGoneTest : public test::FileStoreSandbox {
protected:
    void TearDown() override
    {
        test::FileStoreSandbox::TearDown();
        StampedFile::SetSettleLooksForTesting(0);
    }

    const QString path_ = PathOf("Locations.json");
};

// The message says whose the file was, so that the user knows whom to ask.
TEST_F(FileStoreOtherUsersFileGoneTest, TheFailureNamesTheOwner)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    Put(path_, "[\"old\"]");
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0666), 0);

    std::string error;
    {
        UnprivilegedUser user;
        FileStore::ReadAll(path_);
        ASSERT_EQ(::unlink(QFile::encodeName(path_).constData()), 0);
        try {
            FileStore::WriteAll(path_, "ours");
        } catch (const IOError& failure) {
            error = failure.what();
        }
    }

    EXPECT_EQ(error, "Could not write the file '" + QDir::toNativeSeparators(path_).toStdString() +
                         "': it was a file of the user root and is no longer there (removed, or given another name, "
                         "since this program last read or wrote it), so it was not made anew as a file of yours; ask "
                         "root to put it back");
}

// A save into the file cut short left it part new, its whole old content kept beside it: a
// later save that cannot read the file fails, and says where that copy is, as the failure of
// the save cut short did.
TEST_F(FileStoreOtherUsersFileGoneTest, ALaterFailedSaveNamesTheWholeCopy)
{
    Put(path_, "[\"old\"]");
    StampedFile file(path_);
    test::Await(file.ReadAsync());
    test::CutShortAt(path_, "[\"half", "final");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());
    StampedFile::SetSettleLooksForTesting(2);
    auto merge = [](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
        // Part new, part old: no list.
        if (current.contains("half"))
            throw std::runtime_error("Unexpected end of the text.");
        co_return Merged{current};
    };

    std::string error;
    try {
        test::Await(file.WriteAsync<Merged>("[\"ours\"]", merge));
    } catch (const IOError& failure) {
        error = failure.what();
    }

    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    EXPECT_NE(error.find("'" + QDir::toNativeSeparators(*copy).toStdString() + "'"), std::string::npos) << error;
    EXPECT_EQ(test::BytesOf(*copy), QByteArray("[\"old\"]"));
}

}  // namespace
}  // namespace orbalt
