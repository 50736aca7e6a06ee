// SBPS and SCTG: a count and that many values, stored as read.

#include "resultsfile/ModelSections.h"
#include "tools/writer/ResultsFileWriter.h"
#include "tools/writer/SupportWriter.h"

#include <gtest/gtest.h>

using tvw::ByteWriter;
using tvw::ResultsFileWriter;

namespace {

// Writes small results files with SBPS and SCTG sections and reads them with the model pass, which
// starts at byte 16, right after the file header. The tests check four things. Each section sets
// its flag and keeps its count-prefixed integers unchanged. A later section of the same tag
// replaces an earlier one. Bytes left over inside a section are skipped. A count the section
// cannot hold fails the pass, and the pass reports that section's tag.
tv::ModelPassResult pass(const ResultsFileWriter& w, BinFileTables& t)
{
    tv::BinFile file(w.bytes());
    file.seek(16, tv::BinFile::Origin::Begin);
    return tv::ReadModelSections(t, file);
}

} // namespace

TEST(CategorySections, ValuesAreStoredAsReadAndTheLaterSectionWins)
{
    const std::vector<std::int32_t> marks = {tvw::smallBoreMark(1, 3), 0, tvw::smallBoreMark(100, 1), -5};
    ByteWriter padded = tvw::seismicCategoryBody({9, 9});
    // Ten zero bytes after the values still lie within the section length, so SBPS is found only
    // if the reader moves to the end of that length.
    padded.zeros(10);
    ResultsFileWriter w;
    w.section("SCTG", padded)
        .section("SBPS", tvw::smallBoreBody(marks))
        .section("SCTG", tvw::seismicCategoryBody({0, 2, 2, 5}))
        .section("HEAD", tvw::headBody(3, {"A"}));
    BinFileTables t;
    ASSERT_TRUE(pass(w, t).ok);
    EXPECT_EQ(t.head.systemCount, 3);
    EXPECT_TRUE(t.categories.hasSmallBore);
    EXPECT_EQ(t.categories.smallBoreMarks, marks);
    // The mark written for (1, 3) is 65539, and it is kept as that single integer.
    EXPECT_EQ(t.categories.smallBoreMarks[0], 65536 + 3);
    EXPECT_TRUE(t.categories.hasSeismicCategories);
    EXPECT_EQ(t.categories.seismicCategories, (std::vector<std::int32_t>{0, 2, 2, 5}));
}

TEST(CategorySections, EmptySectionsAreRead)
{
    ResultsFileWriter w;
    w.section("SBPS", tvw::smallBoreBody({})).section("SCTG", tvw::seismicCategoryBody({}));
    BinFileTables t;
    ASSERT_TRUE(pass(w, t).ok);
    EXPECT_TRUE(t.categories.hasSmallBore);
    EXPECT_TRUE(t.categories.smallBoreMarks.empty());
    EXPECT_TRUE(t.categories.hasSeismicCategories);
}

TEST(CategorySections, DamagedCountsFailThePass)
{
    for (const char* tag : {"SBPS", "SCTG"}) {
        // -1 is negative, 0x7fffffff runs past the file, and 5 asks for more values than the two
        // that follow.
        for (std::int32_t count : {-1, 0x7fffffff, 5}) {
            ByteWriter b;
            b.i32(count).i32(1).i32(2);  // two values: fewer than 5
            ResultsFileWriter w;
            w.section(tag, b);
            BinFileTables t;
            auto r = pass(w, t);
            EXPECT_FALSE(r.ok) << tag << " " << count;
            EXPECT_EQ(r.section, tag);
        }
    }
}
