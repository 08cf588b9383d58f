#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/SystemMemory.h"
#include "events/generators/RunMemoryGuard.h"
#include "events/generators/RunOutgrewMemoryError.h"

namespace orbalt {
namespace {

constexpr std::size_t MiB = std::size_t{1} << 20;

// A machine with `RoomMiB` free when the run starts, whose memory the run's own items then
// take as they come; the run collects `RunMiB` in steps of a megabyte of a thousand items.
struct RoomCase {
    const char* Name;
    std::size_t RoomMiB;
    std::size_t RunMiB;
    bool Stops;
};

void PrintTo(const RoomCase& room, std::ostream* out) { *out << room.Name; }

const RoomCase RoomCases[] = {
    // Its hand-over into the study takes about as much again: 90 of 100 in all.
    {"RunOfLessThanHalfTheRoom", 100, 45, false},
    {"RunOfMoreThanHalfTheRoom", 100, 60, true},
    {"RunFarLargerThanTheRoom", 100, 500, true},
    {"NoRoomAtAll", 0, 1, true},
};

class RunMemoryGuardTest : public testing::TestWithParam<RoomCase> {
protected:
    void TearDown() override { SystemMemory::SetAvailableBytesSource({}); }
};

TEST_P(RunMemoryGuardTest, StopsARunThatDoesNotFitTheRoomItFoundAndNoOtherRun)
{
    const RoomCase& room = GetParam();
    RunMemoryGuard guard;
    SystemMemory::SetAvailableBytesSource([&guard, room] {
        const std::uint64_t total = room.RoomMiB * MiB;
        return guard.Bytes() < total ? total - guard.Bytes() : 0;
    });
    std::optional<std::size_t> stoppedAt;
    try {
        for (std::size_t step = 0; step < room.RunMiB; ++step)
            guard.Add(1000, MiB);
    } catch (const RunOutgrewMemoryError& error) {
        stoppedAt = error.EventCount();
    }
    EXPECT_EQ(stoppedAt.has_value(), room.Stops);
    if (stoppedAt) {
        // Stopped about where the run's items reached half of the room it found.
        EXPECT_LE(*stoppedAt, (room.RoomMiB / 2 + 1) * 1000);
        EXPECT_GE(*stoppedAt, room.RoomMiB / 2 * 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RunMemoryGuardTest, testing::ValuesIn(RoomCases),
                         [](const testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
