// The flight to a found node: how many steps it takes for the model's size and
// the drawing, and how much the zoom changes per step.

#include "camera/FlyToNode.h"

#include <gtest/gtest.h>

TEST(FlyToNodePlan, StepsAndScaleChange)
{
    struct Steps {
        int elements;
        bool onScreen;
        int steps;
    } steps[] = {{999, false, 20}, {999, true, 60},  {1000, false, 10}, {4999, true, 20},
                 {5000, false, 5}, {9999, true, 5}, {10000, false, 2},  {50000, true, 2}};
    for (const Steps& s : steps)
        EXPECT_EQ(tv::FlyStepCount(s.elements, s.onScreen), s.steps) << s.elements << " " << s.onScreen;

    // Client 800 x 600: s = 600; pixels of the element = size x 2 / scale 1.
    struct Scale {
        double size;
        double step;
    } scales[] = {
        {15.0, (1.0 * 30.0 / 60.0 - 1.0) / 10},    // 30 px <= 5 %: to 10 % (60 px)
        {60.0, 0.0},                              // 120 px, 20 %: kept
        {120.0, (1.0 * 240.0 / 150.0 - 1.0) / 10},  // 240 px >= 40 %: to 25 % (150 px)
    };
    for (const Scale& c : scales)
        EXPECT_NEAR(tv::FlyScaleStep(1.0, 2.0, c.size, 800, 600, 10), c.step, 1e-12) << c.size;
    EXPECT_EQ(tv::FlyScaleStep(1.0, 2.0, 15.0, 800, 600, 0), 0.0);
}
