#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "TestSupport.h"
#include "time_zone_lookup/TimeZoneDataError.h"
#include "time_zone_lookup/TimeZoneLookup.h"

namespace orbalt {
namespace {

namespace fs = std::filesystem;

// A copy of the data in a folder of its own, for the test to damage.
class TimeZoneDataFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps two runs of the suite on one machine (two build folders, or a
        // sanitizer build beside the plain one) from damaging each other's copy.
        folder_ = fs::temp_directory_path() /
                  ("orbalt-tzdata-" + std::to_string(::getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : {TimeZoneLookup::IndexFileName, TimeZoneLookup::TilesFileName})
            fs::copy_file(test::TimeZoneDataFolder() / name, folder_ / name);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path File(const char* name) const { return folder_ / name; }

    // Replaces the first occurrence of `from` in the file by `to`, of the same length.
    static void Overwrite(const fs::path& file, const std::string& from, const std::string& to)
    {
        std::string bytes;
        {
            std::ifstream stream(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        }
        const auto at = bytes.find(from);
        ASSERT_NE(at, std::string::npos);
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(static_cast<std::streamoff>(at));
        stream.write(to.data(), static_cast<std::streamsize>(to.size()));
    }

    static void FlipLowestBitAt(const fs::path& file, std::uintmax_t position)
    {
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekg(static_cast<std::streamoff>(position));
        char byte = 0;
        stream.get(byte);
        stream.seekp(static_cast<std::streamoff>(position));
        stream.put(static_cast<char>(byte ^ 1));
    }

    // The lookup is made whatever the damage, so that what needs no look-up goes on; every
    // look-up then fails with a message that names the file and the command that fetches
    // the data again.
    void ExpectClearError(const fs::path& file, const std::string& problem, double latitude = 0.0,
                          double longitude = 0.0,
                          TimeZoneLookup::FileCheck check = TimeZoneLookup::FileCheck::Sha256) const
    {
        std::unique_ptr<TimeZoneLookup> lookup;
        ASSERT_NO_THROW(lookup = std::make_unique<TimeZoneLookup>(folder_, check));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                lookup->ZoneIdOf(latitude, longitude);
                ADD_FAILURE() << "no error for " << file;
            } catch (const TimeZoneDataError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(file.string()), std::string::npos) << message;
                EXPECT_NE(message.find(problem), std::string::npos) << message;
                EXPECT_NE(message.find("scripts/setup"), std::string::npos) << message;
                EXPECT_EQ(error.File(), file);
            }
        }
    }

    fs::path folder_;
};

TEST_F(TimeZoneDataFiles, AnIntactCopyAnswers)
{
    EXPECT_EQ(TimeZoneLookup(folder_).ZoneIdOf(40.4168, -3.7038), "Europe/Madrid");
}

TEST_F(TimeZoneDataFiles, AMissingFileIsNamed)
{
    fs::remove(File(TimeZoneLookup::TilesFileName));
    ExpectClearError(File(TimeZoneLookup::TilesFileName), "is missing");
    fs::remove(File(TimeZoneLookup::IndexFileName));
    ExpectClearError(File(TimeZoneLookup::IndexFileName), "is missing");
}

TEST_F(TimeZoneDataFiles, ATileFileCutShortFailsEachLookUp)
{
    const auto file = File(TimeZoneLookup::TilesFileName);
    fs::resize_file(file, fs::file_size(file) / 2);
    ExpectClearError(file, "is cut short");
}

TEST_F(TimeZoneDataFiles, AnIndexCutShortFailsEachLookUp)
{
    const auto file = File(TimeZoneLookup::IndexFileName);
    fs::resize_file(file, fs::file_size(file) - 100);
    ExpectClearError(file, "is damaged");
}

// A tile overwritten with zeros must not read as a tile without land, which would answer
// the sea zone for Badajoz.
TEST_F(TimeZoneDataFiles, AZeroedTileIsAnErrorNotTheSea)
{
    const auto file = File(TimeZoneLookup::TilesFileName);
    {
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        const std::string zeros(fs::file_size(file), '\0');
        stream.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    // Badajoz, on the border, lies in a tile of boundaries. The tile's own check, not the
    // sha256 of the whole file.
    ExpectClearError(file, "is damaged", 38.8794, -6.9707, TimeZoneLookup::FileCheck::StructureOnly);
}

// One flipped bit keeps the tiles decodable and would move a border: the files' sha256 finds
// it before any answer, wherever the point lies.
TEST_F(TimeZoneDataFiles, AFlippedBitInTheTilesIsFoundBeforeTheFirstAnswer)
{
    const auto file = File(TimeZoneLookup::TilesFileName);
    FlipLowestBitAt(file, fs::file_size(file) / 2);
    ExpectClearError(file, "is damaged", 40.4168, -3.7038);
}

TEST_F(TimeZoneDataFiles, AChangedZoneNameInTheIndexIsFoundBeforeTheFirstAnswer)
{
    const auto file = File(TimeZoneLookup::IndexFileName);
    Overwrite(file, "\"Pacific/Auckland\"", "\"Pacific/Aucklanc\"");
    ExpectClearError(file, "is damaged", 40.4168, -3.7038);
}

// The sums the lookup checks are the setup's: an intact copy passes (above), and each sum
// is a whole sha256.
TEST(TimeZoneDataSums, AreThoseOfTheSetup)
{
    for (const char* name : {TimeZoneLookup::IndexFileName, TimeZoneLookup::TilesFileName})
        EXPECT_EQ(std::string(TimeZoneLookup::PinnedSha256Of(name)).size(), 64u) << name;
}

}  // namespace
}  // namespace orbalt
