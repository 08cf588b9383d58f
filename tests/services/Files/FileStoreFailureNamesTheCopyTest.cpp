// Another user's save into the file was cut short, its whole old content kept beside it: every
// save of the file that fails while that copy stands says where it is, once, whichever way the
// file is saved and whatever refused it.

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
#include "support/ErrorSinkRecorder.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"
#include "support/SaveCutShort.h"

namespace orbalt {
namespace {

using test::UnprivilegedUser;

// What refuses the save.
enum class Refusal {
    // The file could not be read earlier and is left unchanged for the rest of the run.
    KeptUnchanged,
    // Its owner took every write permission off it.
    ReadOnly,
    // The next save of the user whose save was cut short: refused until they move the copy.
    TheCuttersNextSave,
    // Another program left the file unreadable since it was read.
    Unmergeable,
};
// Which save: a list read, merged and written back; a whole content; a streamed one (the
// workspace's).
enum class Save { Merged, Whole, Streamed };

struct FailureCase {
    std::string Name;
    Refusal By;
    Save How;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.Name; }

struct Merged {
    QByteArray Content;
};

class FileStoreFailureNamesTheCopy : public test::FileStoreSandbox, public testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override
    {
        if (!UnprivilegedUser::IsAdministrator())
            GTEST_SKIP() << "needs two users: only the administrator can act as another";
    }
    void TearDown() override
    {
        test::FileStoreSandbox::TearDown();
        StampedFile::SetSettleLooksForTesting(0);
    }

    // The save the case's way, as a user who read the file first; the error it ended with.
    std::string SaveFails(const FailureCase& c)
    {
        StampedFile file(path_);
        std::optional<FileStatusStamp> stood;
        switch (c.How) {
        case Save::Merged: test::Await(file.ReadAsync()); break;
        case Save::Whole: FileStore::ReadAll(path_); break;
        case Save::Streamed: stood = FileStatusStamp::Of(path_); break;
        }
        switch (c.By) {
        case Refusal::KeptUnchanged: FileStore::KeepUnchanged(path_, "Unexpected end."); break;
        case Refusal::ReadOnly: EXPECT_EQ(::chmod(QFile::encodeName(path_).constData(), 0444), 0); break;
        case Refusal::TheCuttersNextSave: break;
        case Refusal::Unmergeable: {
            // Written in place, as another program does.
            QFile changed(path_);
            EXPECT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
            changed.write("[\"half, and more");
            break;
        }
        }
        StampedFile::SetSettleLooksForTesting(2);
        try {
            switch (c.How) {
            case Save::Merged: {
                auto merge = [](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
                    if (!current.endsWith("]"))
                        throw std::runtime_error("Unexpected end of the text.");
                    co_return Merged{current};
                };
                test::Await(file.WriteAsync<Merged>("[\"ours\"]", merge));
                break;
            }
            case Save::Whole: FileStore::WriteAll(path_, "[\"ours\"]"); break;
            case Save::Streamed: {
                FileWriteStream stream(path_, stood);
                stream.Write("[\"ours\"]");
                HandedBack::Wait(stream.Finish());
                break;
            }
            }
        } catch (const IOError& error) {
            return error.what();
        }
        return "";
    }

    const QString path_ = PathOf("Locations.json");
};

TEST_P(FileStoreFailureNamesTheCopy, SaysWhereTheCopyIsOnce)
{
    const FailureCase& c = GetParam();
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    Put(path_, "[\"old\"]");
    ASSERT_EQ(::chown(QFile::encodeName(path_).constData(), UnprivilegedUser::Nobody, UnprivilegedUser::NoGroup), 0);
    test::CutShortAt(path_, "[\"half", "final");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());
    const std::string shownCopy = "'" + QDir::toNativeSeparators(*copy).toStdString() + "'";
    const QByteArray held = test::BytesOf(path_);

    std::string error;
    {
        std::optional<UnprivilegedUser> owner;
        if (c.By != Refusal::TheCuttersNextSave)
            owner.emplace();
        test::ErrorSinkRecorder errors;
        error = SaveFails(c);
    }

    ASSERT_NE(error, "") << "the save went through";
    const std::size_t at = error.find(shownCopy);
    EXPECT_NE(at, std::string::npos) << error;
    EXPECT_EQ(error.find(shownCopy, at + 1), std::string::npos) << "named twice: " << error;
    if (c.By == Refusal::KeptUnchanged) {
        EXPECT_TRUE(error.starts_with("The file '" + QDir::toNativeSeparators(path_).toStdString() +
                                      "' could not be read earlier and is left unchanged.\r\nAn earlier save of this "
                                      "file was cut short; what it held before that save is kept in " +
                                      shownCopy + "."))
            << error;
    }
    if (c.By != Refusal::Unmergeable) {
        EXPECT_EQ(test::BytesOf(path_), held);
    }
    EXPECT_EQ(test::BytesOf(*copy), QByteArray("[\"old\"]"));
}

std::vector<FailureCase> FailureCases()
{
    return {
        {"KeptUnchanged_Merged", Refusal::KeptUnchanged, Save::Merged},
        {"KeptUnchanged_Whole", Refusal::KeptUnchanged, Save::Whole},
        {"KeptUnchanged_Streamed", Refusal::KeptUnchanged, Save::Streamed},
        {"ReadOnly_Merged", Refusal::ReadOnly, Save::Merged},
        {"ReadOnly_Whole", Refusal::ReadOnly, Save::Whole},
        {"ReadOnly_Streamed", Refusal::ReadOnly, Save::Streamed},
        {"TheCuttersNextSave_Merged", Refusal::TheCuttersNextSave, Save::Merged},
        {"TheCuttersNextSave_Whole", Refusal::TheCuttersNextSave, Save::Whole},
        {"TheCuttersNextSave_Streamed", Refusal::TheCuttersNextSave, Save::Streamed},
        {"Unmergeable_Merged", Refusal::Unmergeable, Save::Merged},
    };
}

INSTANTIATE_TEST_SUITE_P(Failures, FileStoreFailureNamesTheCopy, testing::ValuesIn(FailureCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
