// Categories of a built model: the fixed four, small-bore marks, seismic
// categories and the language switch.

#include "model/Plant.h"
#include "text/TextLanguage.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SupportWriter.h"

#include <gtest/gtest.h>

using namespace tvw;

namespace {

// One branch: pipe 10-20, pipe 20-30, valve 30-40, then its end point.
PlantBuilder threeElementPlant()
{
    PlantLayout p;
    p.systems = {"WATER", "AIR"};
    p.materials = {"ST20"};
    p.sections = {{"P100", 0.2f, 0.01f, "ST20", false}};
    p.loadGroups = {"G1"};
    p.modes = {"M1"};
    // Three elements plus the branch end make four positions, so each element-value vector below
    // has four entries, 0 at the end point.
    p.branches = {{"10", {0, 0, 0}, 1,
                   {plantPipe("20", {1, 0, 0}, 2, "P100"), plantPipe("30", {1, 0, 0}, 2, "P100"),
                    plantValve("40", {1, 0, 0}, 1, "P100", "V1")}}};
    return PlantBuilder(p);
}

std::unique_ptr<Plant> load(const PlantBuilder& b)
{
    auto m = std::make_unique<Plant>();
    tv::BinFile f(b.bytes());
    EXPECT_TRUE(m->Load(f));
    return m;
}

// A missing category gives an empty vector. Cases that expect no category compare against an empty
// list.
std::vector<std::int16_t> values(const Category* c) { return c ? c->elementValues : std::vector<std::int16_t>{}; }

} // namespace

TEST(ModelCategories, FixedCategoriesAndTheirValues)
{
    auto m = load(threeElementPlant());
    std::vector<std::string> titles;
    for (const auto& c : m->Categories())
        titles.push_back(c->Title());
    // The model is expected to hold exactly these five fixed categories, in this order.
    EXPECT_EQ(titles, (std::vector<std::string>{"Piping systems", "Load group", "Sections", "Materials", "Outside Diameter"}));
    const Category* systems = m->FindCategory(CategoryTitle::PipingSystems);
    // Items are sorted by name (element values follow): AIR, the branch's system, first.
    EXPECT_EQ(systems->itemNames, (std::vector<std::string>{"AIR", "WATER"}));
    // Values count items from 1 after sorting: both AIR and the only material take 1 on the three
    // elements.
    EXPECT_EQ(values(systems), (std::vector<std::int16_t>{1, 1, 1, 0}));
    EXPECT_EQ(values(m->FindCategory(CategoryTitle::Materials)), (std::vector<std::int16_t>{1, 1, 1, 0}));
}

TEST(ModelCategories, SmallBoreAndSeismicCategories)
{
    struct Case {
        const char* name;
        std::vector<std::int32_t> marks;
        std::vector<std::int32_t> seismic;
        std::vector<std::int16_t> smallBore;  // empty: no category
        std::vector<std::string> seismicItems;
        std::vector<std::int16_t> seismicValues;
    } cases[] = {
        // Items are sorted by name after the build: "PIPES" before "SBP", "II" before "N/A".
        {"second pipe and the valve marked; categories 0 2 2 5",
         {smallBoreMark(1, 2), smallBoreMark(4, 1)}, {0, 2, 2, 5}, {1, 2, 2, 1},
         {"II", "N/A", "V"}, {1, 1, 3, 0}},
        {"marks naming no element or a type of 100 and more are ignored; a short SCTG is unused",
         {smallBoreMark(1, 3), smallBoreMark(2, 1), 100 << 16 | 1, 0}, {1, 2}, {1, 1, 1, 1}, {}, {}},
        {"no marks at all", {}, {3, 3, 3, 3}, {}, {"III"}, {1, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        PlantBuilder b = threeElementPlant();
        if (!c.marks.empty())
            b.addSection("SBPS", smallBoreBody(c.marks));
        b.addSection("SCTG", seismicCategoryBody(c.seismic));
        auto m = load(b);
        const Category* sb = m->FindCategory(CategoryTitle::SmallBorePipes);
        EXPECT_EQ(values(sb), c.smallBore) << c.name;
        if (sb) {
            EXPECT_EQ(sb->itemNames, (std::vector<std::string>{"PIPES", "SBP"})) << c.name;
            // The expected values store red in the low byte: 0x0000ff for SBP, 0xffff00 for PIPES.
            EXPECT_EQ(sb->itemColours[1], 0x0000ff) << "SBP is red";
            EXPECT_EQ(sb->itemColours[0], 0xffff00) << "PIPES is cyan";
        }
        const Category* sc = m->FindCategory(CategoryTitle::SeismicCategory);
        EXPECT_EQ(sc ? sc->itemNames : std::vector<std::string>{}, c.seismicItems) << c.name;
        EXPECT_EQ(values(sc), c.seismicValues) << c.name;
    }
}

TEST(ModelCategories, LanguageSwitchRenamesTheFixedTitles)
{
    auto m = load(threeElementPlant());
    // setRussianTexts changes a global switch, and titles change only once UpdateCategoryTitles
    // runs. The test switches back so later tests see English.
    tv::setRussianTexts(true);
    m->UpdateCategoryTitles();
    // The Russian titles carry a trailing space, and the expected strings match it exactly.
    EXPECT_EQ(m->Categories()[0]->Title(), "Трубопроводные системы ");
    EXPECT_EQ(m->Categories()[4]->Title(), "Внешний диаметр ");
    tv::setRussianTexts(false);
    m->UpdateCategoryTitles();
    EXPECT_EQ(m->Categories()[1]->Title(), "Load group");
}
