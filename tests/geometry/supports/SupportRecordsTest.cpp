// The class and data a support record gives its support, and the anchor's
// block name.

#include "SupportTestHelpers.h"
#include "geometry/supports/SupportRecords.h"

#include <gtest/gtest.h>

#include <clocale>
#include <vector>

using tv::SVec3;

namespace {

void expectNear(const SVec3& a, const SVec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// Returns a lookup over a private copy of the list, indexed from 0. Any index outside the list
// gives no vector, so the lookup never reads past its end. A one-entry table with record direction
// 1 resolves, while direction 2 does not (see the missing-vector test), so record directions count
// from 1.
tv::DirectionLookup table(std::vector<SVec3> vectors)
{
    return [vectors](int i) -> std::optional<SVec3> {
        if (i < 0 || i >= static_cast<int>(vectors.size()))
            return std::nullopt;
        return vectors[static_cast<std::size_t>(i)];
    };
}

// The sign of the first value picks hanger (positive) or support (negative). A zero spring value
// picks the constant-force variant. The count is the magnitude capped at 2: 5 gives 2 and -7 gives
// 2. Each row still reports kKindSpring.
TEST(SupportRecords, SpringRecordChoosesTheClassAndCount)
{
    struct Case {
        int countAndSide;
        float springValue;
        const char* shortName;
        int count;
    } cases[] = {
        {1, 2.5f, "hanger", 1},
        {2, 2.5f, "hanger", 2},
        {5, 2.5f, "hanger", 2},
        {1, 0.0f, "const. hanger", 1},
        {3, 0.0f, "const. hanger", 2},
        {-1, 1.0f, "spring support", 1},
        {-2, 1.0f, "spring support", 2},
        {-1, 0.0f, "const. hanger support", 1},
        {-7, 0.0f, "const. hanger support", 2},
    };
    for (const Case& c : cases) {
        auto s = tv::makeSpringSupport(c.countAndSide, c.springValue);
        ASSERT_TRUE(s) << c.countAndSide;
        std::string name;
        // Language 1 selects the English short names listed in the table.
        s->GetShortName(name, 1);
        EXPECT_EQ(name, c.shortName) << c.countAndSide << " " << c.springValue;
        EXPECT_EQ(s->Count(), c.count) << c.countAndSide;
        EXPECT_EQ(s->KindCode(), tv::kKindSpring);
    }
    // A zero count/side value has no sign to choose a class from, so no support is made.
    EXPECT_EQ(tv::makeSpringSupport(0, 1.0f), nullptr);
}

// An anchor argument of 0 makes a plain anchor, while 3 makes the support-as-anchor class. Rod
// hanger counts are held to 1..2: 9 becomes 2, and 0 and -4 become 1.
TEST(SupportRecords, AnchorAndRodHangerRecords)
{
    EXPECT_EQ(tv::makeAnchorSupport(0)->KindCode(), tv::kKindAnchor);
    EXPECT_EQ(tv::makeAnchorSupport(3)->KindCode(), tv::kKindSupportAsAnchor);
    EXPECT_EQ(tv::makeRodHanger(1)->Count(), 1);
    EXPECT_EQ(tv::makeRodHanger(2)->Count(), 2);
    EXPECT_EQ(tv::makeRodHanger(9)->Count(), 2);
    EXPECT_EQ(tv::makeRodHanger(0)->Count(), 1);
    EXPECT_EQ(tv::makeRodHanger(-4)->Count(), 1);
}

// Each record is braced as {type, direction, sense}. Type 3 with no direction becomes sliding for
// senses 1 and 3, and a restraint otherwise. Giving it direction 1 turns sense 1 into a
// positive-only restraint. Type 5 adds the rotational mark, and type 7 with a direction makes a
// guide.
TEST(SupportRecords, RestraintRecordChoosesSlidingGuideOrRestraintWithItsMarks)
{
    const auto dirv = table({{1, 0, 0}});
    struct Case {
        tv::RestraintRecord record;
        std::uint32_t kind;
        // Checked only for rows that come back as RstrSpt; other rows leave it 0.
        int flags;   // for restraints
    } cases[] = {
        {{3, 0, 1}, tv::kKindSliding, 0},
        {{3, 0, 3}, tv::kKindSliding, 0},
        {{3, 0, 2}, tv::kKindRestraint, RstrSpt::NegativeOnly},
        {{3, 0, 0}, tv::kKindRestraint, 0},
        {{3, 1, 1}, tv::kKindRestraint, RstrSpt::PositiveOnly},
        {{1, 0, 5}, tv::kKindRestraint, RstrSpt::PositiveOnly},
        {{5, 0, 2}, tv::kKindRestraint, RstrSpt::Rotational | RstrSpt::NegativeOnly},
        {{7, 1, 0}, tv::kKindGuide, 0},
    };
    for (const Case& c : cases) {
        auto s = tv::makeRestraint(c.record, dirv);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->KindCode(), c.kind) << c.record.type << " " << c.record.sense;
        // The cast is null for sliding and guide supports, which skips the flag check for them.
        if (auto* r = dynamic_cast<RstrSpt*>(s.get())) {
            EXPECT_EQ(r->Flags(), c.flags) << c.record.type << " " << c.record.sense;
        }
    }
}

// With 1-based directions, entry 4 is (1,0,0) and entry 5 is (0,0,1). The expected rows come from
// the local frame built on that vector. On the horizontal axis, types 1..3 give x, y and z. On the
// vertical axis, type 2 becomes -x and type 3 becomes -y.
TEST(SupportRecords, RestraintDirectionFromItsTypeAndDirectionVector)
{
    const auto dirv = table({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}});
    struct Case {
        tv::RestraintRecord record;
        SVec3 expected;
    } cases[] = {
        // DIRV vector 4 = (1, 0, 0) as the local axis.
        {{1, 4, 0}, {1, 0, 0}},
        {{2, 4, 0}, {0, 1, 0}},
        {{3, 4, 0}, {0, 0, 1}},
        {{4, 4, 0}, {1, 0, 0}},
        {{5, 4, 0}, {0, -1, 0}},
        {{6, 4, 0}, {0, 0, -1}},
        // A vertical local axis (DIRV 5 = (0, 0, 1)).
        {{1, 5, 0}, {0, 0, 1}},
        {{2, 5, 0}, {-1, 0, 0}},
        {{3, 5, 0}, {0, -1, 0}},
        {{6, 5, 0}, {0, 0, -1}},
        // No direction: the global axis of the type.
        {{1, 0, 0}, {1, 0, 0}},
        {{5, 0, 0}, {0, 1, 0}},
        {{3, 0, 0}, {0, 0, 1}},
        {{6, 0, 0}, {0, 0, 1}},
        // A negative direction is the DIRV vector itself.
        {{2, -4, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Tags any failure with the type and direction, because the loop has no per-row message.
        SCOPED_TRACE(std::to_string(c.record.type) + " " + std::to_string(c.record.direction));
        const auto d = tv::restraintDirection(c.record, dirv);
        ASSERT_TRUE(d);
        expectNear(*d, c.expected);
    }
}

// Directions 2 and -2 both point past the one-entry table, and ±1000 are far outside it. Each of
// these gives no direction and no restraint. A null lookup gives nothing even for the valid
// direction 1.
TEST(SupportRecords, MissingDirectionVectorGivesNoRestraint)
{
    const auto dirv = table({{1, 0, 0}});
    for (int direction : {2, -2, 1000, -1000}) {
        EXPECT_FALSE(tv::restraintDirection({1, direction, 0}, dirv)) << direction;
        EXPECT_EQ(tv::makeRestraint({1, direction, 0}, dirv), nullptr) << direction;
    }
    EXPECT_FALSE(tv::restraintDirection({1, 1, 0}, nullptr));
}

// The text always gains a leading CRLF, so empty input becomes just "\r\n". Each bare CR gains a
// following LF. An embedded NUL ends the text: the 7-byte "ok\0rest" keeps only "ok".
TEST(SupportRecords, ResultTextStartsWithALineBreakAndEveryCarriageReturnGetsALineFeed)
{
    EXPECT_EQ(tv::supportResultText(""), "\r\n");
    EXPECT_EQ(tv::supportResultText("Fx 1.0\rFy 2.0"), "\r\nFx 1.0\r\nFy 2.0");
    EXPECT_EQ(tv::supportResultText(std::string_view("ok\0rest", 7)), "\r\nok");
}

TEST(AnchorBlockName, NamedByItsDirectionInEveryLocale)
{
    struct Case {
        SVec3 direction;
        const char* name;
    } cases[] = {
        {{1, 0, 0}, "ANCH100000000000000000"},
        {{0, 0, -1}, "ANCH000000000000M100000"},
        {{0.6f, -0.8f, 0}, "ANCH060000M080000000000"},
    };
    // setlocale returns static storage that later calls may overwrite, so the current name is
    // copied before switching.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");   // may not exist; the name must not care
    for (const Case& c : cases) {
        AnchorSpt a;
        a.SetDirection(c.direction);
        EXPECT_EQ(a.BlockName(), c.name);
        // A later direction change must not alter the name already produced.
        a.SetDirection({0, 1, 0});
        EXPECT_EQ(a.BlockName(), c.name);   // computed once and kept
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
