// The information texts of a node, an element and a distance, the format
// helpers they use, and finding a node by its label.

#include "tests/model/InfoFixture.h"

#include "model/info/FindNode.h"
#include "model/info/InfoFormat.h"
#include "model/info/InfoText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tvtest::InfoPlant;

namespace {

// Runs of spaces and tildes build the padding and underlines of the expected texts.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string tildes(int n) { return std::string(static_cast<std::size_t>(n), '~'); }

class InfoText : public ::testing::Test {
protected:
    // The plant is built and loaded once for the whole suite. If Load fails, load() returns null
    // and SetUp fails each test.
    static void SetUpTestSuite()
    {
        plant = new InfoPlant;
        // release() hands the Plant to the static raw pointer, which TearDownTestSuite deletes.
        model = plant->load().release();
    }
    static void TearDownTestSuite()
    {
        delete model;
        delete plant;
    }
    void SetUp() override
    {
        ASSERT_NE(model, nullptr);
        // Five positions, as the fixture lays them out: pipe@10, bend@20, valve@30, pipe@LONGLAB1
        // and end@40.
        ASSERT_EQ(model->ElementCount(), 5);
        // Some tests write model->shift. Resetting it at each start keeps one test's offset out of
        // the next, since all tests share the model.
        model->ResetShift();
    }
    static InfoPlant* plant;
    static Plant* model;
};

InfoPlant* InfoText::plant = nullptr;
Plant* InfoText::model = nullptr;

} // namespace

TEST(InfoFormat, NumbersAndFields)
{
    using namespace tv::info;
    struct Case {
        // Fixed(value, width, decimals) pads on the left to at least width and never cuts a wider
        // number. PadLeft pads to a width counted in characters. PadCut pads or truncates to
        // exactly width characters. For example, "Materials" has 9 characters, so 23 spaces come
        // first for 32.
        std::string got, expected;
    } cases[] = {
        {Fixed(2000.0, 10, 2), "   2000.00"},
        {Fixed(-2.25, 6, 2), " -2.25"},
        {Fixed(-3.25, 6, 2), " -3.25"},
        {Fixed(1234567.891, 6, 2), "1234567.89"},  // a width is a minimum
        {Fixed(0.6, 12, 4), "      0.6000"},
        {Fixed(2000.0, 0, 3), "2000.000"},
        {Fixed(std::numeric_limits<double>::infinity(), 12, 4), "         inf"},
        {PadLeft("Thermal", 10), "   Thermal"},
        {PadLeft("Thermal expansion", 4), "Thermal expansion"},
        // Characters, not bytes: each Cyrillic letter is two bytes in UTF-8.
        {PadLeft("Вес", 6), "   Вес"},
        {PadCut("Materials", 32), sp(23) + "Materials"},
        {PadCut("Сейсмические группы опор и ещё немного", 32), "Сейсмические группы опор и ещё н"},
        {PadCut("abcdefghij", 4), "abcd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // Seven Cyrillic letters are 14 bytes in UTF-8, but the count is 7.
    EXPECT_EQ(CharCount("Сечения"), 7);
}

TEST_F(InfoText, NodeWithFormsBreakAndSupports)
{
    // Form names end in column 37: 29 spaces plus "Thermal:" (8), 30 plus "Weight:" (7), 27 plus
    // "Seismic X:" (10). Lines end in CRLF. The x coordinate of 2000 comes from the 2000-long pipe
    // along x that starts at the origin.
    const std::string expected =
        "\t\tLabel of node : 20\r\n\r\n"
        "                        X           Y           Z\r\n"
        "Coordinates node :   2000.00        0.00        0.00\r\n\r\n"
        "\t\t\t\t         dX        dY        dZ\r\n" +
        sp(29) + "Thermal:    1.50     -2.25      0.00\r\n" +
        sp(30) + "Weight:    0.00      0.00     -3.25\r\n" +
        sp(27) + "Seismic X:    0.50      0.25      0.00\r\n" +
        "\r\n\tHELB STRESS: Break at 20\r\n"
        "\r\n"
        "             Extra Data :\r\n" +
        tildes(29) + "\r\n\r\n" +
        "  Anchor:  A1\r\n"
        "  Weld \r\n";
    ASSERT_FALSE(model->Breaks().empty());
    // Confirms that the fixture's break sits on position 1 before the text is checked against it.
    ASSERT_EQ(model->Breaks()[0]->items.at(0)->element, 1) << "the break stands on node 20";
    // The arguments are node 1 (label 20), language 1 (English) and break 0.
    EXPECT_EQ(tv::NodeInfoText(*model, 1, 1, 0), expected);
}

TEST_F(InfoText, NodeTextVariants)
{
    struct Case {
        const char* what;
        std::int32_t node;
        int language;
        std::int32_t chosenBreak;
        std::vector<std::string> contains;
        std::vector<std::string> lacks;
    } cases[] = {
        {"no break chosen: no break line", 1, 1, -1, {"Weight:"}, {"HELB STRESS"}},
        {"a node without supports has no support heading", 0, 1, 0,
         {"Label of node : 10\r\n", "Coordinates node :      0.00        0.00        0.00\r\n",
          "\r\n\tHELB STRESS: \r\n"},
         {"Extra Data"}},
        {"Russian texts", 1, 2, 0,
         {"\t\tМетка узла : 20\r\n", "Координаты узла :   2000.00", " Опорно-подвесная система :\r\n",
          "  Анкер:  A1\r\n"},
         {"Label of node", "Extra Data", "Anchor"}},
        {"any language other than 1 is Russian", 1, 0, -1, {"Метка узла"}, {"Label of node"}},
        {"the label keeps its leading space", 4, 1, -1, {"Label of node :  40\r\n"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = tv::NodeInfoText(*model, c.node, c.language, c.chosenBreak);
        for (const auto& s : c.contains)
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n in:\n" << text;
        for (const auto& s : c.lacks)
            EXPECT_EQ(text.find(s), std::string::npos) << s << "\n in:\n" << text;
    }
    // Node 5 lies past the five nodes and -1 lies before them. Both give empty text, with no
    // failure.
    EXPECT_EQ(tv::NodeInfoText(*model, 5, 1, -1), "");
    EXPECT_EQ(tv::NodeInfoText(*model, -1, 1, -1), "");
}

TEST_F(InfoText, CoordinatesIncludeTheModelOffset)
{
    model->shift[0] = 100.5f;
    model->shift[1] = -20.0f;
    model->shift[2] = 7.25f;
    const std::string text = tv::NodeInfoText(*model, 1, 1, -1);
    // The shift is added to each coordinate: 2000 + 100.5 = 2100.50, 0 - 20 = -20 and 0 + 7.25 =
    // 7.25.
    EXPECT_NE(text.find("Coordinates node :   2100.50      -20.00        7.25\r\n"), std::string::npos) << text;
    const std::string element = tv::ElementInfoText(*model, 1, 2, 1);
    EXPECT_NE(element.find("   node (20) :\t   2100.50      -20.00        7.25\r\n"), std::string::npos) << element;
    // The cross point (2300, 0, 0) is shifted as well, giving 2400.50 for x.
    EXPECT_NE(element.find("   coordinates :\t   2400.50      -20.00        7.25"), std::string::npos) << element;
}

TEST_F(InfoText, MitredBendWithCategoriesAndStresses)
{
    // The bend of radius 300 turns from x to y, so node 30 is at (2300, 300, 0) and the tangents
    // cross at (2300, 0, 0). FS is the largest of the three stresses over the allowable: 150 / 150
    // = 1.0 and 300 / 200 = 1.5. Only the second row gets "!".
    const std::string expected =
        "\tSelected element: 20 - 30  ( Miter )\r\n\r\n"
        "   Coordinates :       X           Y           Z\r\n" +
        tildes(60) + "\r\n" +
        "   node (20) :\t   2000.00        0.00        0.00\r\n"
        "   node (30) :\t   2300.00      300.00        0.00\r\n\r\n"
        "Cross point\r\n"
        "   coordinates :\t   2300.00        0.00        0.00\r\n\r\n" +
        sp(18) + "Piping systems: SYS\r\n" +
        sp(22) + "Load group: < UNDEFINED >\r\n" +
        sp(24) + "Sections: P\r\n" +
        sp(23) + "Materials: STEEL\r\n" +
        sp(16) + "Outside Diameter: D = 200.000\r\n" +
        "\r\n\r\n"
        "       Stresses ( 20 - 30 ) :      Strs1.      Strs2.      Strs3.      Allow.       FS\r\n" +
        tildes(97) + "\r\n" +
        // FS exactly 1 is not overstressed; 1.5 is.
        sp(23) + "Sustained:    100.0000    150.0000    120.0000    150.0000      1.0000\r\n" +
        sp(23) + "Expansion:    300.0000    200.0000    250.0000    200.0000      1.5000  !\r\n" +
        "\r\n\r\n";
    EXPECT_EQ(tv::ElementInfoText(*model, 1, 2, 1), expected);
}

TEST_F(InfoText, ElementTextVariants)
{
    struct Case {
        const char* what;
        std::int32_t start, end;
        int language;
        std::vector<std::string> contains;
        std::vector<std::string> lacks;
    } cases[] = {
        {"pipe below its allowable", 0, 1, 1,
         {"\tSelected element: 10 - 20  ( Pipe )\r\n\r\n   Coordinates :",
          sp(23) + "Sustained:     50.0000     60.0000     55.0000    100.0000      0.6000\r\n",
          sp(23) + "Expansion:      1.0000      2.0000      3.0000      4.0000      0.7500\r\n"},
         {"Cross point", "  !", "GATE V1"}},
        {"valve: its name, no stresses", 2, 3, 1,
         {"\tSelected element: 30 - LONGLAB1  ( Valve )\r\n",
          "\r\nGATE V1\r\n\r\n\r\n"},
         {"Stresses", "Cross point"}},
        {"a start label of more than 6 characters moves the heading", 3, 4, 1,
         {"\r\n\r\n       Coordinates :       X", "   node (LONGLAB1) :\t   2300.00      800.00", "( Pipe )"},
         {}},
        {"a branch-end start takes the kind of its end", 4, 3, 1, {"\tSelected element:  40 - LONGLAB1  ( Pipe )"},
         {"( From )"}},
        {"Russian texts", 1, 2, 2,
         {"\tВыбранный элемент: 20 - 30  ( Miter )\r\n", "   Координаты  :       X",
          "   узел (20) :\t   2000.00", "Точка пересечения\r\n   касательных :\t   2300.00",
          ": < НЕ ОПРЕДЕЛЁН >\r\n",
          "       Напряжения ( 20-30 ) :    В начале.    В конце.   Посередине.   Допуск.      FS\r\n"},
         {"Selected", "UNDEFINED", "Cross point", "Stresses"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = tv::ElementInfoText(*model, c.start, c.end, c.language);
        for (const auto& s : c.contains)
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n in:\n" << text;
        for (const auto& s : c.lacks)
            EXPECT_EQ(text.find(s), std::string::npos) << s << "\n in:\n" << text;
    }
    // Position 4 is the last, so no position 5 exists to end the element, and the text is empty.
    EXPECT_EQ(tv::ElementInfoText(*model, 4, 5, 1), "") << "no end node";
}

TEST_F(InfoText, Distance)
{
    struct Case {
        const char* what;
        std::int32_t first, second;
        int language;
        float shift[3];
        std::string expected;
    } cases[] = {
        {"along x only: the signed difference from the first click", 1, 0, 1, {0, 0, 0},
         " Distance between nodes 20 - 10 :  2000.000\r\n\r\n DX =   -2000.00\r\n DY =       0.00\r\n DZ =       0.00"},
        {"the offset moves both nodes alike", 0, 2, 1, {1000.5f, -300.25f, 12.0f},
         " Distance between nodes 10 - 30 :  2319.483\r\n\r\n DX =    2300.00\r\n DY =     300.00\r\n DZ =       0.00"},
        {"Russian", 3, 3, 2, {0, 0, 0},
         " Расстояние между узлами LONGLAB1 - LONGLAB1 :  0.000\r\n\r\n DX =       0.00\r\n DY =       0.00\r\n DZ =       0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 3; ++k)
            model->shift[k] = c.shift[k];
        EXPECT_EQ(tv::DistanceInfoText(*model, c.first, c.second, c.language), c.expected);
    }
    // Node 9 does not exist, so the distance text is empty.
    EXPECT_EQ(tv::DistanceInfoText(*model, 0, 9, 1), "");
}

TEST_F(InfoText, WindowKindsTakeTheirObjectsInClickOrder)
{
    // The distance window holds the second click as its first object.
    EXPECT_EQ(tv::InformationText(tv::InfoDistance, *model, 0, 1, 1, -1), tv::DistanceInfoText(*model, 1, 0, 1));
    EXPECT_NE(tv::InformationText(tv::InfoDistance, *model, 0, 1, 1, -1).find("nodes 20 - 10"), std::string::npos);
    EXPECT_EQ(tv::InformationText(tv::InfoElement, *model, 1, 2, 2, -1), tv::ElementInfoText(*model, 1, 2, 2));
    // The node window names the marks of the chosen break.
    for (const std::int32_t chosen : {-1, 0})
        EXPECT_EQ(tv::InformationText(tv::InfoNode, *model, 1, -1, 1, chosen), tv::NodeInfoText(*model, 1, 1, chosen));
    // Kind 7 matches no window kind and gives an empty text.
    EXPECT_EQ(tv::InformationText(7, *model, 1, 2, 1, -1), "");
}

TEST_F(InfoText, FindNodeByLabel)
{
    struct Case {
        const char* typed;
        std::int32_t node;
    } cases[] = {
        {"20", 1},
        {"LONGLAB1", 3},   // all 8 characters
        {"longlab1", -1},  // case-sensitive
        {"40", 4},         // the label's leading space is not typed
        {" 40", -1},       // the typed text is taken as it is
        {"LONGLAB", -1},   // no partial match
        {"99", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tv::FindNodeByLabel(*model, c.typed), c.node) << c.typed;
}
