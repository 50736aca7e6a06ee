// The user-centre dialog: what typing and choosing put into the fields.

#include "view/ChangeCenterDialog.h"

#include <gtest/gtest.h>

TEST(ChangeCenterDialog, TypingChoosesTheFirstNodeWhoseLabelContainsTheText)
{
    // Both "10" and "110" contain "10" and "1", so the order of this list decides which one a
    // search finds first.
    const std::vector<ChangeCenterDialog::Node> nodes = {
        {"10", {1, 2, 3}}, {"110", {4, 5, 6}}, {"A20", {7, 8, 9}}};
    ChangeCenterDialog dialog({0.5, 0.25, -1}, nodes, -1);
    struct Case {
        const char* typed;
        int index;
    } cases[] = {{"10", 1}, {"11", 2}, {"2", 3}, {"a20", 0}, {"99", 0}, {"", 0}};
    for (const Case& k : cases)
        EXPECT_EQ(dialog.IndexForTypedText(k.typed), k.index) << k.typed;

    EXPECT_EQ(dialog.ChosenIndex(), 0);
    EXPECT_EQ(dialog.Centre(), (std::array<double, 3>{0.5, 0.25, -1}));
    dialog.Choose(2);
    EXPECT_EQ(dialog.ChosenIndex(), 2);
    EXPECT_EQ(dialog.Centre(), (std::array<double, 3>{4, 5, 6}));
    dialog.Choose(7);   // out of range: "Users"
    EXPECT_EQ(dialog.ChosenIndex(), 0);
    EXPECT_EQ(dialog.Centre(), (std::array<double, 3>{0.5, 0.25, -1}));
}

TEST(ChangeCenterDialog, StartsAtTheCurrentUserCentreNode)
{
    // The last argument counts nodes from 0, so node 1 becomes choice 2 and its coordinates become
    // the centre.
    ChangeCenterDialog dialog({0, 0, 0}, {{"1", {1, 1, 1}}, {"2", {2, 2, 2}}}, 1);
    EXPECT_EQ(dialog.ChosenIndex(), 2);
    EXPECT_EQ(dialog.Centre(), (std::array<double, 3>{2, 2, 2}));
}
