// The most-recently-used list of results files.

#include "app/RecentFiles.h"

#include <gtest/gtest.h>

TEST(RecentFiles, NewestFirstTenAtMostAndKeptAcrossRuns)
{
    RecentFiles list;
    for (int i = 0; i < 12; ++i)
        list.Add(QString("/plants/p%1.bin").arg(i));
    ASSERT_EQ(list.Files().size(), RecentFiles::kMaximum);
    EXPECT_EQ(list.Files().front(), "/plants/p11.bin");
    EXPECT_EQ(list.Files().back(), "/plants/p2.bin");

    // Opening a listed file again moves it to the top without a duplicate.
    list.Add("/plants/p5.bin");
    EXPECT_EQ(list.Files().front(), "/plants/p5.bin");
    EXPECT_EQ(list.Files().count("/plants/p5.bin"), 1);
    list.Remove("/plants/p11.bin");
    EXPECT_EQ(list.Files().size(), RecentFiles::kMaximum - 1);
    list.Store();

    RecentFiles next;
    next.Load();
    EXPECT_EQ(next.Files(), list.Files());
}
