/*
 * Checks how much memory a process may still use, judged from the machine's figures and from the
 * limits of its control group. Two tests ask the running system, one of them with a substitute
 * source set. The others write a small tree of proc and sys files under a temporary root, have
 * AvailableBytesUnder read it in place of the real root, and compare the result in bytes. Each
 * such case gets its own directory, made before the test and removed after it.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "base/SystemMemory.h"

namespace orbalt {
namespace {

namespace fs = std::filesystem;

// The shifted one is 64 bits wide, so products such as 16 * GiB do not overflow an int.
constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

TEST(SystemMemoryTest, TheMemoryLeftIsSomeButNoMoreThanTheMachineHas)
{
    // Physical pages times the page size gives the upper bound that the reported figure must
    // respect.
    const std::uint64_t machine =
        static_cast<std::uint64_t>(::sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t available = SystemMemory::AvailableBytes();
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, machine);
}

TEST(SystemMemoryTest, ASourceSpeaksForTheSystemUntilItIsRemoved)
{
    // The source stays set after this call, so the empty one below is needed: without it, later
    // tests in this process would read 4096 too.
    SystemMemory::SetAvailableBytesSource([] { return std::uint64_t{4096}; });
    EXPECT_EQ(SystemMemory::AvailableBytes(), 4096u);
    SystemMemory::SetAvailableBytesSource({});
    EXPECT_NE(SystemMemory::AvailableBytes(), 4096u);
}

// A machine as its files tell it: each file's path under the root and its content.
struct MachineCase {
    // Becomes part of the test's name and of its directory's name, so it must be unique and hold
    // only letters, digits or underscores.
    const char* Name;
    // Paths must have no leading slash, since joining an absolute path to the root would discard
    // the root. A file left out stands for one that the system does not offer.
    std::vector<std::pair<const char*, std::string>> Files;
    std::uint64_t Available;
};

void PrintTo(const MachineCase& machine, std::ostream* out) { *out << machine.Name; }

std::string Number(std::uint64_t value) { return std::to_string(value) + "\n"; }

// The amount is given in bytes and written in kB, so it should be a multiple of 1024: 16 GiB
// becomes 16777216 kB. MemFree is fixed at a different figure, so reading the wrong line would
// make the cases fail.
std::string MemInfo(std::uint64_t available)
{
    return "MemTotal:       25165824 kB\nMemFree:          524288 kB\nMemAvailable:   " +
           std::to_string(available / 1024) + " kB\nBuffers:           37728 kB\n";
}

// A version 2 group's memory.stat: anonymous memory, and file pages of which `inactive`
// were not touched of late.
std::string UnifiedStat(std::uint64_t anon, std::uint64_t file, std::uint64_t inactive)
{
    // The active part is what remains of the file pages, so the inactive part must not be larger
    // than the whole; the unsigned subtraction would wrap otherwise.
    return "anon " + std::to_string(anon) + "\nfile " + std::to_string(file) + "\nkernel 1048576\nshmem 0\n" +
           "inactive_anon 0\nactive_anon " + std::to_string(anon) + "\ninactive_file " + std::to_string(inactive) +
           "\nactive_file " + std::to_string(file - inactive) + "\nunevictable 0\n";
}

// A version 1 group's memory.stat: its own pages, then its subtree's ("total_").
std::string LegacyStat(std::uint64_t ownInactive, std::uint64_t totalInactive)
{
    // The key inactive_file is also the tail of total_inactive_file, so a reader has to match
    // whole keys to tell the two values apart.
    return "cache 0\nrss 0\nshmem 0\ninactive_file " + std::to_string(ownInactive) + "\nactive_file 0\n" +
           "hierarchical_memory_limit 9223372036854771712\ntotal_cache 0\ntotal_rss 0\ntotal_inactive_file " +
           std::to_string(totalInactive) + "\ntotal_active_file 0\n";
}

// More than any group limit it is paired with, so the group decides the result. It must stay above
// MachineCases, whose initialiser copies it; objects in one source file are initialised in order.
const std::string Plenty = MemInfo(16 * GiB);
constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();

// The room left is the limit less the usage that cannot be freed, which is the usage minus the
// inactive file pages. Nearly full: 512 - (500 - 12) = 24 MiB. Under the parent group: 2048 -
// (1800 - 500) = 748 MiB. Neither subtraction may go below zero: usage of 600 MiB over a limit of
// 512 leaves 0, and 710 MiB of inactive pages against 700 of usage count as no usage, leaving the
// full 1 GiB. The smallest of the group results and the machine's own figure wins.
const MachineCase MachineCases[] = {
    // A large workspace was written and read: its file pages fill the group up to its limit.
    {"UnifiedGroupFullOfFileCache",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "0::/study\n"},
      {"sys/fs/cgroup/study/memory.max", Number(3 * GiB)},
      {"sys/fs/cgroup/study/memory.current", Number(3 * GiB - 4 * MiB)},
      {"sys/fs/cgroup/study/memory.stat", UnifiedStat(300 * MiB, 2700 * MiB, 2500 * MiB)}},
     3 * GiB - (3 * GiB - 4 * MiB - 2500 * MiB)},
    {"LegacyGroupFullOfFileCacheCountsItsSubtree",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "9:name=systemd:/\n4:memory:/study\n3:cpuset:/\n0::/\n"},
      {"sys/fs/cgroup/memory/study/memory.limit_in_bytes", Number(3 * GiB)},
      {"sys/fs/cgroup/memory/study/memory.usage_in_bytes", Number(3 * GiB)},
      {"sys/fs/cgroup/memory/study/memory.stat", LegacyStat(100 * MiB, 2 * GiB)}},
     2 * GiB},
    {"LegacyGroupWithoutSubtreeTotalsCountsItsOwnPages",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "4:memory:/study\n"},
      {"sys/fs/cgroup/memory/study/memory.limit_in_bytes", Number(3 * GiB)},
      {"sys/fs/cgroup/memory/study/memory.usage_in_bytes", Number(3 * GiB)},
      {"sys/fs/cgroup/memory/study/memory.stat", "cache 1073741824\ninactive_file 1073741824\n"}},
     GiB},
    // Anonymous memory near the limit: a run that does not fit still has little room.
    {"UnifiedGroupNearlyFullOfMemoryThatCannotBeFreed",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "0::/study\n"},
      {"sys/fs/cgroup/study/memory.max", Number(512 * MiB)},
      {"sys/fs/cgroup/study/memory.current", Number(500 * MiB)},
      {"sys/fs/cgroup/study/memory.stat", UnifiedStat(480 * MiB, 20 * MiB, 12 * MiB)}},
     24 * MiB},
    {"UnifiedGroupOverItsLimit",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "0::/study\n"},
      {"sys/fs/cgroup/study/memory.max", Number(512 * MiB)},
      {"sys/fs/cgroup/study/memory.current", Number(600 * MiB)},
      {"sys/fs/cgroup/study/memory.stat", UnifiedStat(600 * MiB, 0, 0)}},
     0},
    // The group's own limit is "max": the group above it limits.
    {"ParentGroupLimits",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "0::/user/study\n"},
      {"sys/fs/cgroup/user/study/memory.max", "max\n"},
      {"sys/fs/cgroup/user/study/memory.current", Number(GiB)},
      {"sys/fs/cgroup/user/study/memory.stat", UnifiedStat(GiB, 0, 0)},
      {"sys/fs/cgroup/user/memory.max", Number(2 * GiB)},
      {"sys/fs/cgroup/user/memory.current", Number(1800 * MiB)},
      {"sys/fs/cgroup/user/memory.stat", UnifiedStat(1200 * MiB, 600 * MiB, 500 * MiB)}},
     2 * GiB - 1300 * MiB},
    {"TheSmallerOfGroupAndMachine",
     {{"proc/meminfo", MemInfo(700 * MiB)},
      {"proc/self/cgroup", "0::/study\n"},
      {"sys/fs/cgroup/study/memory.max", Number(3 * GiB)},
      {"sys/fs/cgroup/study/memory.current", Number(GiB)},
      {"sys/fs/cgroup/study/memory.stat", UnifiedStat(GiB, 0, 0)}},
     700 * MiB},
    // Version 1 controllers with the unified hierarchy mounted beside them.
    {"UnifiedHierarchyMountedBesideLegacy",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "5:devices:/\n0::/study\n"},
      {"sys/fs/cgroup/unified/study/memory.max", Number(GiB)},
      {"sys/fs/cgroup/unified/study/memory.current", Number(GiB)},
      {"sys/fs/cgroup/unified/study/memory.stat", UnifiedStat(256 * MiB, 768 * MiB, 512 * MiB)}},
     512 * MiB},
    {"NoGroupLimitLeavesTheMachinesAvailable",
     {{"proc/meminfo", MemInfo(14 * GiB)},
      {"proc/self/cgroup", "4:memory:/study\n0::/\n"},
      {"sys/fs/cgroup/memory/study/memory.limit_in_bytes", Number(9223372036854771712ULL)},
      {"sys/fs/cgroup/memory/study/memory.usage_in_bytes", Number(GiB)},
      {"sys/fs/cgroup/memory/study/memory.stat", LegacyStat(0, 512 * MiB)}},
     14 * GiB},
    // A kernel that tells no file pages: the whole usage counts.
    {"GroupWithoutStatCountsItsWholeUsage",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "0::/study\n"},
      {"sys/fs/cgroup/study/memory.max", Number(GiB)},
      {"sys/fs/cgroup/study/memory.current", Number(768 * MiB)}},
     256 * MiB},
    // The usage was read before the cache grew and its stat after.
    {"InactivePagesReadAboveTheUsage",
     {{"proc/meminfo", Plenty},
      {"proc/self/cgroup", "0::/study\n"},
      {"sys/fs/cgroup/study/memory.max", Number(GiB)},
      {"sys/fs/cgroup/study/memory.current", Number(700 * MiB)},
      {"sys/fs/cgroup/study/memory.stat", UnifiedStat(0, 720 * MiB, 710 * MiB)}},
     GiB},
    {"NothingToldIsNoLimit", {}, Unlimited},
};

// Builds the case's files in a directory of its own, so nothing of the real system's proc or sys
// is needed.
class SystemMemoryFilesTest : public testing::TestWithParam<MachineCase> {
protected:
    void SetUp() override
    {
        // The process id keeps two runs of the suite on one machine apart.
        root_ = fs::temp_directory_path() / ("orbalt-machine-" + std::to_string(::getpid()) + "-" + GetParam().Name);
        // A run that was killed may have left a directory of the same name, and its old files
        // would add to this case.
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const auto& [path, content] : GetParam().Files) {
            const fs::path file = root_ / path;
            // Opening an output file does not create missing directories, so the parents come
            // first.
            fs::create_directories(file.parent_path());
            // The unnamed stream closes at the end of this statement, so the content is on file
            // before the test reads it.
            std::ofstream(file) << content;
        }
    }
    // Runs after a failed check as well, so the tree does not stay behind.
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(SystemMemoryFilesTest, TheRoomLeftCountsOnlyWhatCannotBeFreed)
{
    // With no files at all the root is an empty directory, and the expected value is the largest
    // 64-bit number rather than zero.
    EXPECT_EQ(SystemMemory::AvailableBytesUnder(root_.string()), GetParam().Available);
}

INSTANTIATE_TEST_SUITE_P(Machines, SystemMemoryFilesTest, testing::ValuesIn(MachineCases),
                         [](const testing::TestParamInfo<MachineCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
