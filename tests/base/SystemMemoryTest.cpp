#include <cstdint>

#include <gtest/gtest.h>

#include <unistd.h>

#include "base/SystemMemory.h"

namespace orbalt {
namespace {

TEST(SystemMemoryTest, TheMemoryLeftIsSomeButNoMoreThanTheMachineHas)
{
    const std::uint64_t machine =
        static_cast<std::uint64_t>(::sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t available = SystemMemory::AvailableBytes();
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, machine);
}

TEST(SystemMemoryTest, ASourceSpeaksForTheSystemUntilItIsRemoved)
{
    SystemMemory::SetAvailableBytesSource([] { return std::uint64_t{4096}; });
    EXPECT_EQ(SystemMemory::AvailableBytes(), 4096u);
    SystemMemory::SetAvailableBytesSource({});
    EXPECT_NE(SystemMemory::AvailableBytes(), 4096u);
}

}  // namespace
}  // namespace orbalt
