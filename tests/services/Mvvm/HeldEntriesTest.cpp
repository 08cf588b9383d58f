// Saves underway and waits are known by their own ids: two that name the same file stay two,
// and only the end of the one begun last changes what is shown.

#include <gtest/gtest.h>

#include "services/Mvvm/HeldEntries.h"

namespace orbalt {
namespace {

TEST(HeldEntriesTest, TwoEntriesOfOneTextStayHeldUntilBothGo)
{
    HeldEntries held;
    const HeldEntries::Id first = held.Add("Presets.json");
    const HeldEntries::Id later = held.Add("Locations.json");
    const HeldEntries::Id again = held.Add("Presets.json");

    EXPECT_EQ(held.Texts(), QStringList({"Presets.json", "Locations.json"}));
    EXPECT_EQ(held.Last(), "Presets.json");
    EXPECT_FALSE(held.Remove(first)) << "not the one begun last";
    EXPECT_EQ(held.Texts(), QStringList({"Locations.json", "Presets.json"}));
    EXPECT_TRUE(held.Remove(again));
    EXPECT_EQ(held.Last(), "Locations.json");
    EXPECT_FALSE(held.Remove(again)) << "gone already";
    EXPECT_TRUE(held.Remove(later));
    EXPECT_TRUE(held.Empty());
    EXPECT_EQ(held.Last(), QString());
}

}  // namespace
}  // namespace orbalt
