// The blink commands' state: each command toggles its own bit.

#include "display/DisplayState.h"

#include <gtest/gtest.h>

TEST(DisplayState, BlinkCommandsToggleTheirBits)
{
    const int support[][2] = {{1, 3}, {2, 0}, {0, 2}, {3, 1}};
    for (const auto& k : support)
        EXPECT_EQ(tv::ToggleSupportBlink(k[0]), k[1]) << k[0];
    const int valve[][2] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}};
    for (const auto& k : valve)
        EXPECT_EQ(tv::ToggleValveBlink(k[0]), k[1]) << k[0];
}
