// The deformation colour scale and the gradient legend's layout and texts.

#include "model/DeformationColours.h"
#include "model/GradientLegend.h"
#include "text/TextLanguage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tv::Rgb8;

TEST(DeformationColours, SixteenClassColours)
{
    // The expected colours of the 16 classes, in class order.
    const Rgb8 expected[16] = {{45, 0, 170},   {68, 65, 249},  {70, 144, 251}, {66, 203, 234},
                               {85, 220, 193}, {31, 235, 136}, {3, 250, 47},   {61, 227, 10},
                               {145, 207, 20}, {198, 191, 25}, {212, 119, 25}, {212, 37, 35},
                               {224, 28, 78},  {199, 17, 139}, {166, 0, 157},  {131, 0, 131}};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(tv::ClassColour(i), expected[i]) << "class " << i;
}

TEST(DeformationColours, ScalePositions)
{
    struct Case {
        std::int32_t i, n;
        Rgb8 colour;
    };
    // ScaleColour(i, n) places i along a scale of n steps. Positions at or past n give the final
    // colour, negative positions give the first colour, and n = 0 yields its own fixed colour.
    // Position 6 of 15 is deliberately not the colour of class 6.
    const Case cases[] = {
        {0, 0, {48, 0, 170}},      // no range
        {0, 15, {45, 0, 170}},     // anchors themselves
        {14, 15, {131, 0, 131}},
        {6, 15, {5, 255, 5}},
        {1, 30, {57, 35, 212}},    // halfway between anchors 0 and 1
        {15, 15, {131, 0, 131}},   // the end of the scale
        {40, 15, {131, 0, 131}},   // past the end
        {-3, 15, {45, 0, 170}},    // before the start
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::ScaleColour(c.i, c.n), c.colour) << c.i << " of " << c.n;
}

TEST(DeformationColours, ValueColoursInBothGradientModes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float v, M;
        int mode;
        Rgb8 colour;
    };
    // In mode 1, v over M picks one of the 16 classes: half the maximum gives class 7 and values
    // at or above M stay at class 15. In mode 2, the colour comes from ScaleColour over 20000
    // positions, so v = 1 of M = 2 is position 10000. A maximum near zero or a NaN value falls
    // back to class 0 in both modes.
    const Case cases[] = {
        {"stepped: zero is class 0", 0.0f, 2.0f, 1, tv::ClassColour(0)},
        {"stepped: half is class 7", 1.0f, 2.0f, 1, tv::ClassColour(7)},
        {"stepped: the maximum is class 15", 2.0f, 2.0f, 1, tv::ClassColour(15)},
        {"stepped: above the maximum stays at class 15", 5.0f, 2.0f, 1, tv::ClassColour(15)},
        {"smooth: position 10000 of 20000", 1.0f, 2.0f, 2, tv::ScaleColour(10000, 20000)},
        {"smooth: the maximum", 2.0f, 2.0f, 2, {131, 0, 131}},
        {"maximum about zero", 1.0f, 1e-8f, 1, tv::ClassColour(0)},
        {"maximum about zero, smooth", 1.0f, 1e-8f, 2, tv::ClassColour(0)},
        {"value not a number", nan, 2.0f, 1, tv::ClassColour(0)},
        {"value not a number, smooth", nan, 2.0f, 2, tv::ClassColour(0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::GradientColour(c.v, c.M, c.mode), c.colour) << c.what;
    // The two modes disagree at the same value, so a mode mix-up cannot pass the cases above.
    EXPECT_NE(tv::ScaleColour(10000, 20000), tv::ClassColour(7));
}

TEST(GradientLegend, UnitAndLabelsFollowTheLargestValue)
{
    struct Case {
        const char* what;
        bool accelerations;
        float M;
        bool russian;
        const char* unit;
        const char* first;   // label of class 0
        const char* second;  // label of class 1
        const char* last;
        int labelX;          // relative to x0
    };
    // The label of class k is k times M over 16 in the displayed unit. For M = 0.008 shown as 8 in
    // the micrometre unit, class 1 reads 0.50. For M = 0.01 in millimetres, 0.000625 prints as
    // 0.0006 with four decimals. For 1600, class 1 reads 100.00, and those wider labels shift left
    // by 5 more pixels.
    const Case cases[] = {
        {"below 0.01 in micrometres", false, 0.008f, false, "\xC2\xB5m", "0.00", "0.50", "8.00", -45},
        {"exactly 0.01 stays in millimetres", false, 0.01f, false, "mm", "0.0000", "0.0006", "0.0100", -45},
        {"Russian micrometres", false, 0.0016f, true, "\xD0\xBC\xD0\xBA\xD0\xBC", "0.00", "0.10", "1.60", -45},
        {"Russian millimetres", false, 3.2f, true, "\xD0\xBC\xD0\xBC", "0.00", "0.20", "3.20", -45},
        {"above 1000 the labels move left", false, 1600.0f, false, "mm", "0.00", "100.00", "1600.00", -50},
        {"accelerations in g", true, 0.008f, false, "g", "0.0000", "0.0005", "0.0080", -45},
    };
    for (const auto& c : cases) {
        // The language switch is global, so it is turned back off straight after the layout; later
        // cases and tests then see the default texts.
        tv::setRussianTexts(c.russian);
        const auto l = tv::LayOutGradientLegend(c.accelerations, c.M, 800, 600, 0, 1.0f, 0, 0);
        tv::setRussianTexts(false);
        // x0 is the legend's right reference, 20 pixels in from the 800 pixel width; the unit text
        // sits 15 left of it, or 5 for accelerations.
        const int x0 = 800 - 20;
        EXPECT_EQ(l.unit.text, c.unit) << c.what;
        EXPECT_EQ(l.unit.x, c.accelerations ? x0 - 5 : x0 - 15) << c.what;
        ASSERT_EQ(l.classes.size(), 16u) << c.what;
        EXPECT_EQ(l.classes[0].label.text, c.first) << c.what;
        EXPECT_EQ(l.classes[1].label.text, c.second) << c.what;
        EXPECT_EQ(l.classes[1].label.x, x0 + c.labelX) << c.what;
        EXPECT_EQ(l.last.text, c.last) << c.what;
    }
}

TEST(GradientLegend, ClassRowsAndSizeFactor)
{
    // 600 rows at factor 1: g = 30, two points per class, x0 = 780, y0 = 60.
    const auto l = tv::LayOutGradientLegend(false, 1.0f, 800, 600, 0, 1.0f, -10, 5);
    // The last two arguments shift the legend: -10 moves the class column from 780 to 770, and 5
    // moves the unit from 60 to 65. The class points start 20 below the unit and are 20 apart, and
    // each class row is one classHeight below the one before.
    EXPECT_EQ(l.classHeight, 30);
    EXPECT_EQ(l.unit.y, 65);
    EXPECT_EQ(l.classes[0].x, 770);
    EXPECT_EQ(l.classes[0].pointY, (std::vector<int>{85, 105}));
    EXPECT_EQ(l.classes[15].pointY.front(), 85 + 15 * 30);
    EXPECT_EQ(l.classes[15].colour, tv::ClassColour(15));
    EXPECT_EQ(l.last.y, 65 + 16 * 30 + 20);
    // Factor 0.6: g = 18, one point per class.
    const auto small = tv::LayOutGradientLegend(false, 1.0f, 800, 600, 0, 0.6f, 0, 0);
    EXPECT_EQ(small.classHeight, 18);
    EXPECT_EQ(small.classes[3].pointY.size(), 1u);

    struct Step {
        float from;
        int direction;
        float to;
    };
    // Each step changes the size by 0.1 in the given direction, within 0.6 and 1.0: growing from
    // 1.0 and shrinking from 0.6 both leave the size unchanged.
    const Step steps[] = {{1.0f, 1, 1.0f}, {1.0f, -1, 0.9f}, {0.7f, -1, 0.6f}, {0.6f, -1, 0.6f}, {0.6f, 1, 0.7f}};
    for (const auto& s : steps)
        EXPECT_FLOAT_EQ(tv::SteppedLegendSize(s.from, s.direction), s.to) << s.from << " by " << s.direction;
}
