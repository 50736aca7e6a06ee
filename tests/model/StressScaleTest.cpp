// Stress classes: the scale of a case, the class of a value in each scheme, the
// safety-factor range fields and the legend texts.

#include "model/StressLegend.h"
#include "model/StressRangeInput.h"
#include "model/StressScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace tv;

namespace {

// Elements of the given types; every one gets a stress record of table 0.
struct StressFixture {
    // Element facts in element order; only the type is set, and an element's position here is its
    // index in the stress records.
    ResultElementTable elements;
    StressRecords records;

    // Each values entry belongs to the element at the same position and the list may be shorter
    // than types; an element whose type is not a stress type gets no record, so At returns null
    // and its entry is dropped.
    StressFixture(const std::vector<std::int32_t>& types, const std::vector<std::array<float, 4>>& values)
    {
        // One flag per element, telling Reset which elements own a stress record.
        std::vector<bool> has;
        for (std::int32_t t : types) {
            ResultElementFacts f;
            f.type = t;
            elements.elements.push_back(f);
            has.push_back(isStressType(t));
        }
        // One table only, so table 0 is the table the fixture fills and scale reads.
        records.Reset(has, 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (StressRecord* r = records.At(static_cast<std::int32_t>(i), 0))
                for (int k = 0; k < 4; ++k)
                    (*r)[k] = values[i][k];
    }
    // Builds the scale of table 0 for one view: ratios to the allowable value when calculated is
    // false, raw values when it is true, and the jacket kinds when jacket is set.
    StressScale scale(bool calculated, bool jacket = false) const
    {
        StressOptions o;
        o.calculated = calculated;
        o.jacket = jacket;
        return ComputeStressScale(elements, records, 0, o);
    }
};

// A scale with chosen bounds, so the class and legend tests need no records.
StressScale handScale(float max, float min, bool calculated)
{
    StressScale s;
    s.max = max;
    s.min = min;
    s.calculated = calculated;
    return s;
}

} // namespace

TEST(StressScale, ALargestRatioBelowOneKeepsTheScaleAtOneAndUsesFourClasses)
{
    // Largest ratio 0.8 at the end of the bend (position 1).
    const StressFixture f({1, 2, 0}, {{40, 50, 10, 100}, {20, 160, 30, 200}, {0, 0, 0, 0}});
    // Ratios: element 0 gives 50/100 = 0.5 and element 1 gives 160/200 = 0.8; element 2, type 0,
    // has no record.
    const StressScale s = f.scale(false);
    // A largest ratio below 1 leaves max at 1, and min becomes 0.999 × 0.8, just under that ratio.
    EXPECT_FLOAT_EQ(s.max, 1.0f);
    EXPECT_FLOAT_EQ(s.min, 0.999f * 0.8f);
    // maxElement counts from 1, so element index 1 reports 2.
    EXPECT_EQ(s.maxElement, 2);
    EXPECT_TRUE(s.FourClass());
}

TEST(StressScale, LargestValueOverTheConsideredKindsInEachView)
{
    // A pipe, a beam (never considered), a jacket pipe, a jacket reducer and a jacket bend.
    const StressFixture f({1, 3, 10, 11, 12},
                          {{50, 60, 70, 100}, {0, 0, 0, 0}, {300, 10, 10, 100}, {900, 0, 0, 100}, {10, 10, 250, 100}});
    // Expected max, min and maxElement for one view; holder is 1-based like maxElement.
    struct Case {
        bool calculated, jacket;
        float max, min;
        std::int32_t holder;
    } cases[] = {
        {false, false, 1.0f, 0.999f * 0.7f, 1},  // only the pipe: ratio 0.7
        {false, true, 3.0f, 0.0f, 3},            // jacket pipe 3.0; the jacket reducer stays out
        {true, false, 70.0f, 0.0f, 1},
        {true, true, 300.0f, 0.0f, 3},
    };
    // Ratio view: the pipe's 70/100 = 0.7 stays under 1, so max is 1; jacket view: 300/100 = 3.0
    // exceeds 1 and min drops to 0. The value views take the largest raw component instead: 70 and
    // 300, without the reducer's 900.
    for (const Case& c : cases) {
        const StressScale s = f.scale(c.calculated, c.jacket);
        SCOPED_TRACE(::testing::Message() << "calculated " << c.calculated << " jacket " << c.jacket);
        EXPECT_FLOAT_EQ(s.max, c.max);
        EXPECT_FLOAT_EQ(s.min, c.min);
        EXPECT_EQ(s.maxElement, c.holder);
        // The scale records which view built it; StressClass dispatches on this flag.
        EXPECT_EQ(s.calculated, c.calculated);
    }
}

TEST(StressScale, AZeroAllowableStressDoesNotSpoilTheScale)
{
    // Element 0 has an allowable value of 0, so its ratio is not finite; element 1 gives 90/100 =
    // 0.9.
    const StressFixture f({1, 1}, {{10, 10, 10, 0}, {30, 90, 0, 100}});
    const StressScale s = f.scale(false);
    // The infinite ratio is kept out of the scale: max stays 1, min is 0.999 × 0.9, and the holder
    // is element index 1.
    EXPECT_FLOAT_EQ(s.max, 1.0f);
    EXPECT_FLOAT_EQ(s.min, 0.999f * 0.9f);
    EXPECT_EQ(s.maxElement, 2);
    // Its infinite ratio still shows in the top class.
    EXPECT_EQ(RelativeClass(std::numeric_limits<float>::infinity(), s), 3);
}

TEST(StressScale, NoStressesGiveAnEmptyScale)
{
    const StressFixture f({0, 5}, {});
    const StressScale s = f.scale(true);
    // With nothing to scale the defaults remain: max 1, min 0, and maxElement 0 for no element.
    EXPECT_FLOAT_EQ(s.max, 1.0f);
    EXPECT_FLOAT_EQ(s.min, 0.0f);
    EXPECT_EQ(s.maxElement, 0);
}

TEST(StressClasses, RelativeFourClassBounds)
{
    // With max at 1 the cases show fixed bounds: up to 0.33 class 0, up to 0.66 class 1, below 1
    // class 2, and from 1 class 3.
    const StressScale s = handScale(1.0f, 0.5f, false);
    ASSERT_TRUE(s.FourClass());
    const struct {
        float v;
        int k;
    } cases[] = {{0.0f, 0},  {0.33f, 0}, {0.331f, 1}, {0.66f, 1}, {0.661f, 2}, {0.999f, 2},
                 {1.0f, 3},  {7.0f, 3},  {-0.1f, 3},  {std::nanf(""), 3}};
    // Negative values and NaN also land in class 3.
    for (const auto& c : cases)
        EXPECT_EQ(RelativeClass(c.v, s), c.k) << c.v;
    EXPECT_EQ(StressClassColour(0, s), (StressRgb{0.75f, 0.7f, 0.55f}));
    EXPECT_EQ(StressClassColour(3, s), (StressRgb{0.7f, 0.05f, 0.05f}));
}

TEST(StressClasses, RelativeTenClassBoundsFollowTheLargestValue)
{
    // Below 1 the classes step by 0.2; above 1 the other five step by d = (max - 1) / 5 = 0.2, so
    // 1.21 gives class 5 + 1 = 6 and 1.81 gives 5 + 4 = 9.
    const StressScale s = handScale(2.0f, 0.5f, false);  // d = 0.2
    ASSERT_FALSE(s.FourClass());
    const struct {
        float v;
        int k;
    } cases[] = {{0.0f, 0}, {0.19f, 0}, {0.2f, 1}, {0.59f, 2}, {0.79f, 3}, {0.95f, 4}, {1.0f, 5},
                 {1.19f, 5}, {1.21f, 6}, {1.5f, 7}, {1.7f, 8}, {1.81f, 9}, {50.0f, 9}, {-0.5f, -1}};
    // Values past max stay in class 9, while a negative value gets -1, unlike in the four-class
    // scheme.
    for (const auto& c : cases)
        EXPECT_EQ(RelativeClass(c.v, s), c.k) << c.v;
    EXPECT_EQ(StressClassColour(2, s), (StressRgb{0.0f, 0.85f, 0.0f}));
    EXPECT_EQ(StressClassColour(9, s), (StressRgb{1.0f, 0.0f, 0.0f}));
}

TEST(StressClasses, CalculatedClassesInStepsOfTheLargestValue)
{
    // Step b = (max - 1) / 10 = 10 and bound k is 1 + k × b, so 30 lies between 21 and 31, in
    // class 2.
    const StressScale s = handScale(101.0f, 0.0f, true);  // b = 10, bounds 11, 21, ... 91
    ASSERT_FALSE(s.CalculatedByMin());
    const struct {
        float v;
        int k;
    } cases[] = {{0.0f, 0},  {10.9f, 0}, {11.0f, 1}, {30.0f, 2}, {40.9f, 3}, {41.0f, 4}, {51.0f, 4},
                 {51.5f, 5}, {91.0f, 8}, {91.5f, 9}, {500.0f, 9}, {-1.0f, 9}};
    // Negative values go to the top class, 9, in this scheme.
    for (const auto& c : cases)
        EXPECT_EQ(CalculatedClass(c.v, s), c.k) << c.v;
    EXPECT_EQ(StressClass(30.0f, s), 2) << "the scale's own view decides";
    // This class 2 colour differs from class 2 of the ten-class ratio scheme, which is (0, 0.85,
    // 0).
    EXPECT_EQ(StressClassColour(2, s), (StressRgb{0.0f, 0.75f, 0.0f}));
}

TEST(StressClasses, CalculatedClassesInStepsOfTheLowerBoundWhenTheScaleIsTwo)
{
    // A calculated scale with max 2 steps by min instead: c = 50 / 10 = 5, so 4.9 is class 0, and
    // 45 and any negative value are class 9.
    const StressScale s = handScale(2.0f, 50.0f, true);  // c = 5
    ASSERT_TRUE(s.CalculatedByMin());
    const struct {
        float v;
        int k;
    } cases[] = {{0.0f, 0}, {4.9f, 0}, {5.0f, 1}, {44.9f, 8}, {45.0f, 9}, {-0.1f, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(CalculatedClass(c.v, s), c.k) << c.v;
}

TEST(StressRangeFields, WhichTextsAreNumbers)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"", true},     {"   ", true},  {"12.5", true}, {" 12.5 ", true}, {"1e3", true},
                 {"+3", true},   {"-5", true},   {".5", true},   {"12,5", false},  {"abc", false},
                 {"1.2.3", false}, {"5x", false}, {"+", false},  {"inf", false},   {"nan", false}};
    // Empty or blank text is valid, meaning an empty field; blanks around the number, a sign, an
    // exponent and a leading point are accepted, while a comma, trailing letters, a lone sign, inf
    // and nan are not.
    for (const auto& c : cases)
        EXPECT_EQ(IsFloatField(c.text), c.valid) << '"' << c.text << '"';
}

TEST(StressRangeFields, TheRangeAppliedFromTheTwoFields)
{
    using R = std::optional<StressRange>;
    // Each case expects either the applied pair, with -1 marking an empty bound, or nullopt when
    // no range applies.
    const struct {
        const char* from;
        const char* to;
        R range;
    } cases[] = {
        {"100", "", StressRange{100.0f, -1.0f}},  // From only
        {"", "50", StressRange{-1.0f, 50.0f}},    // To only
        {"10", "20", StressRange{10.0f, 20.0f}},
        {"200", "100", std::nullopt},             // From above To
        {"100", "100", std::nullopt},
        {"-5", "50", StressRange{-1.0f, 50.0f}},  // a bound not above 0 counts as empty
        {"0", "0", std::nullopt},
        {"", "", std::nullopt},
    };
    // A range needs at least one bound above 0, and with both bounds From must be strictly below
    // To, so 100/100 and 200/100 give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(RangeFromFields(c.from, c.to), c.range) << c.from << " / " << c.to;
}

TEST(StressRangeFields, ValuesInsideARange)
{
    const struct {
        StressRange range;
        float v;
        bool inside;
    } cases[] = {{{100, -1}, 100, true}, {{100, -1}, 99, false}, {{-1, 50}, 50, true},
                 {{-1, 50}, 51, false},  {{10, 20}, 15, true},   {{10, 20}, 9, false},
                 {{10, 20}, 21, false},  {{-1, -1}, 5, false},   {{10, 20}, std::nanf(""), false}};
    // Bounds are inclusive and -1 leaves a side open; a range with both sides at -1 holds nothing,
    // and NaN is never inside.
    for (const auto& c : cases)
        EXPECT_EQ(InStressRange(c.v, c.range), c.inside) << c.range.first << ".." << c.range.second << ": " << c.v;
}

TEST(StressRangeFields, AStoredBoundIsShownWithoutTrailingZeros)
{
    EXPECT_EQ(RangeFieldText(100.0f), "100");
    EXPECT_EQ(RangeFieldText(0.25f), "0.25");
    EXPECT_EQ(RangeFieldText(12.5f), "12.5");
    // The -1 of an empty bound shows as an empty field, which RangeFromFields reads back as -1.
    EXPECT_EQ(RangeFieldText(-1.0f), "");
}

namespace {

// Collects the label text of each legend row in row order.
std::vector<std::string> texts(const LegendLayout& l)
{
    std::vector<std::string> t;
    for (const LegendRow& r : l.rows)
        t.push_back(r.label.text);
    return t;
}

} // namespace

TEST(StressLegendText, RatioLegendOfTheFourClassScheme)
{
    // The scale ComputeStressScale gives for a largest ratio of 0.8.
    const StressScale s = handScale(1.0f, 0.999f * 0.8f, false);
    const LegendLayout en = RelativeLegend(s, false);
    EXPECT_EQ(en.title.text, "Ratio of calculated values to allowable");
    EXPECT_EQ(en.title.dx, -40);
    // The rule under the title is 32 characters long here; the longer Russian title gets a
    // 43-character rule.
    EXPECT_EQ(en.rule.text.size(), 32u);
    EXPECT_EQ(texts(en), (std::vector<std::string>{" 0.00 - 0.33 ", " 0.33 - 0.66", " 0.66 - 0.99", " 1.0 - and great"}));
    ASSERT_EQ(en.rows.size(), 4u);
    // The swatches take the colours of 0.15, 0.45, 0.75 and 1.05; texts sit 10 right, 5 down.
    for (int k = 0; k < 4; ++k) {
        // The midpoints 0.15 + 0.3 × k fall in classes 0 to 3, so each swatch shows its own class
        // colour.
        EXPECT_EQ(en.rows[k].colour, StressClassColour(RelativeClass(0.15f + 0.3f * k, s), s)) << k;
        EXPECT_EQ(en.rows[k].label.dx, en.rows[k].pointDx + 10);
        EXPECT_EQ(en.rows[k].label.dy, en.rows[k].pointDy + 5);
    }
    EXPECT_EQ(en.rows[2].pointDx, 110);
    EXPECT_EQ(en.rows[3].pointDy, 30);

    const LegendLayout ru = RelativeLegend(s, true);
    EXPECT_EQ(ru.title.text, "   Отношение расчетных величин к допускаемым");
    EXPECT_EQ(ru.rule.text.size(), 43u);
    EXPECT_EQ(ru.rows[3].label.text, " 1.0 - и более");
}

TEST(StressLegendText, RatioLegendOfTheTenClassScheme)
{
    // Below 1 the rows step by 0.2, as RelativeClass does; above 1 they step by d = (3 - 1) / 5 =
    // 0.4, and the last row is open-ended.
    const LegendLayout l = RelativeLegend(handScale(3.0f, 0.5f, false), false);  // d = 0.4
    EXPECT_EQ(texts(l), (std::vector<std::string>{" less - 0.2 ", " 0.20 - 0.40", " 0.40 - 0.60", " 0.60 - 0.80",
                                                  " 0.80 - 1.00", " 1.00 - 1.40", " 1.40 - 1.80", " 1.80 - 2.20",
                                                  " 2.20 - 2.60", " 2.60 - 3.00 and great"}));
    EXPECT_EQ(l.rows[2].colour, (StressRgb{0.0f, 0.75f, 0.0f}));
    EXPECT_EQ(l.rows[9].colour, (StressRgb{1.0f, 0.0f, 0.0f}));
    // Row 4 sits at dy 75, and row 5 moves to dx 110, dy 15, so the last five rows start a new
    // column.
    EXPECT_EQ(l.rows[4].pointDy, 75);
    EXPECT_EQ(l.rows[5].pointDx, 110);
    EXPECT_EQ(l.rows[5].pointDy, 15);
    const LegendLayout ru = RelativeLegend(handScale(3.0f, 0.5f, false), true);
    EXPECT_EQ(ru.rows[0].label.text, " Меньше - 0.2 ");
    EXPECT_EQ(ru.rows[9].label.text, " 2.60 - 3.00 и более");
}

TEST(StressLegendText, CalculatedLegendStepsAndTheNodesOfTheLargestValue)
{
    // Ten rows of step 10, from "less" up to 100; the two field texts are appended in parentheses
    // to the last row.
    const LegendLayout big = CalculatedLegend(handScale(99.0f, 0.0f, true), "120", "130", false);  // s = 10
    EXPECT_EQ(texts(big), (std::vector<std::string>{" less - 10", " 10 - 20", " 20 - 30", " 30 - 40", " 40 - 50",
                                                    " 50 - 60", " 60 - 70", " 70 - 80", " 80 - 90",
                                                    " 90 - 100 (120-130)"}));
    EXPECT_EQ(big.title.text, "           \xD0\xA1" "alculated values");
    EXPECT_EQ(big.title.dx, -30);
    // Row 0's label sits 10 right of its point and 20 down; row 9 ends at dx 130, dy 75.
    EXPECT_EQ(big.rows[0].pointDx, -35);
    EXPECT_EQ(big.rows[0].label.dx, -25);
    EXPECT_EQ(big.rows[0].label.dy, 20);
    EXPECT_EQ(big.rows[9].pointDx, 130);
    EXPECT_EQ(big.rows[9].pointDy, 75);
    EXPECT_EQ(big.rows[9].colour, (StressRgb{1.0f, 0.0f, 0.0f}));

    // Below 1 per step the numbers get two decimals; M = 2 with m set steps by m.
    const LegendLayout small = CalculatedLegend(handScale(1.0f, 0.5f, true), "A", "B", true);  // s = 0.2
    // A step of 0.2 prints two decimals even in the first row, and the rows run to 10 × 0.2 =
    // 2.00, past max 1.
    EXPECT_EQ(small.rows[0].label.text, " Меньше - 0.20");
    EXPECT_EQ(small.rows[9].label.text, " 1.80 - 2.00 (A-B)");
    EXPECT_EQ(small.title.text, "          Расчетные величины");
    // Scale 2 with min 50 steps by 50 / 10 = 5, printed as whole numbers.
    const LegendLayout byMin = CalculatedLegend(handScale(2.0f, 50.0f, true), "", "", false);  // s = 5
    EXPECT_EQ(byMin.rows[1].label.text, " 5 - 10");
}

TEST(StressLegendText, HelbLegendTexts)
{
    // The HELB legend has two fixed rows and takes no scale.
    const LegendLayout en = HelbLegend(false);
    EXPECT_EQ(en.title.text, "HELB Stress");
    EXPECT_EQ(en.rule.text.size(), 12u);
    ASSERT_EQ(en.rows.size(), 2u);
    EXPECT_EQ(en.rows[0].label.text, " Break ");
    EXPECT_EQ(en.rows[0].colour, (StressRgb{0.9f, 0.0f, 0.0f}));
    EXPECT_EQ(en.rows[1].label.text, " Crack ");
    EXPECT_EQ(en.rows[1].pointDy, 35);
    EXPECT_EQ(en.rows[1].label.dy, 40);
    const LegendLayout ru = HelbLegend(true);
    EXPECT_EQ(ru.rows[1].label.text, " Сквозная трещина ");
    EXPECT_EQ(ru.rule.text.size(), 17u);
}

TEST(StressLegendText, NumbersKeepThePointAndDropASignOfZero)
{
    EXPECT_EQ(FixedText(0.333, 2), "0.33");
    // -0.001 rounds to zero and prints with no minus sign.
    EXPECT_EQ(FixedText(-0.001, 2), "0.00");
    // Zero decimals rounds 12345.6 up and prints no point.
    EXPECT_EQ(FixedText(12345.6, 0), "12346");
}
