// The saved text of a results file's annotations and view: its exact lines,
// round trips of every part, texts the format cannot hold as they are, stops
// the reader makes on purpose, damaged and cut texts, and texts that cross the
// settings store's 100,000-character chunks.

#include "model/saved/SavedView.h"
#include "settings/RegTree.h"
#include "settings/TarvexVSetting.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using tv::SavedCaption;
using tv::SavedView;
using tv::SavedViewRead;

namespace {

// Camera values that six decimals hold exactly.
SavedView plainView()
{
    // The window is four ints; every camera value below prints exactly with six decimals.
    SavedView v;
    v.window = {-8, -8, 1032, 1296};
    tv::SavedCamera& c = v.camera;
    c.panUnitsX = 0.5f;
    c.panUnitsY = -1.25f;
    c.panX = 40.0f;
    c.panY = -100.0f;
    c.translation = {-1500.0, 250.5, -12.125};
    c.extent = 2000.0;
    c.extentX = 2500.0;
    c.extentY = 1600.0;
    c.depthExtent = 400000.0;
    c.halfSize = 4000.0;
    c.scale = 0.5;
    c.pixelsPerUnit = 0.25;
    c.aspectWidthHeight = 1.25f;
    c.aspectHeightWidth = 0.8f;
    c.phi = 45;
    c.theta = -30;
    c.width = 1000;
    c.height = 800;
    return v;
}

// Every field but the lines is fixed, so two captions differ only where a test changes them.
SavedCaption caption(std::array<std::string, 5> lines)
{
    SavedCaption c;
    c.anchorX = 100;
    c.anchorY = 120;
    c.left = 110;
    c.top = 60;
    c.bottom = 90;
    c.right = 300;
    c.lines = std::move(lines);
    c.kind = 2;
    c.visible = 1;
    c.point = {1200.5f, -35.25f, 0.0f};
    c.anchorOffsetX = 10;
    c.anchorOffsetY = -60;
    c.ownerIndex = 7;
    c.type = 2;
    c.subKind = 5;
    return c;
}

tv::Dimension dimension()
{
    tv::Dimension d;
    // Values such as 0.1, 2/3, -1e-7 and 1e30 do not survive six decimals, and expectSameDimension
    // compares them exactly, so a round trip of this dimension shows its floats come back bit for
    // bit.
    d.a = {0.1f, 2.0f / 3.0f, -1e-7f};
    d.b = {1234.5678f, 3.0f, 1e30f};
    d.direction = {-0.70710677f, 0.70710677f, 0.0f};
    d.leader = {-12.5f, 0.0f, 3.3333333f};
    d.value = 1234.5678f;
    d.type = tv::kDimDeltaY;
    d.colour = {238, 0, 17};
    d.fontSize = 21;
    d.visible = false;
    d.shiftX = -3;
    d.shiftY = 14;
    d.mirror = true;
    d.rotatedText = false;
    d.prefix = "dY";
    // The postfix holds quotes and the comment a line break, texts the writer has to carry through
    // its line-based format.
    d.postfix = "mm \"ok\"";
    d.comment = "line one\nline two";
    return d;
}

void expectSameCaption(const SavedCaption& a, const SavedCaption& b)
{
    EXPECT_EQ(a.anchorX, b.anchorX);
    EXPECT_EQ(a.anchorY, b.anchorY);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.bottom, b.bottom);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.point, b.point);
    EXPECT_EQ(a.anchorOffsetX, b.anchorOffsetX);
    EXPECT_EQ(a.anchorOffsetY, b.anchorOffsetY);
    EXPECT_EQ(a.ownerIndex, b.ownerIndex);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.subKind, b.subKind);
}

void expectSameDimension(const tv::Dimension& a, const tv::Dimension& b)
{
    // The three point fields are compared with == inside one check.
    EXPECT_TRUE(a.a == b.a && a.b == b.b && a.direction == b.direction);
    EXPECT_EQ(a.leader, b.leader);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.shiftX, b.shiftX);
    EXPECT_EQ(a.shiftY, b.shiftY);
    EXPECT_EQ(a.mirror, b.mirror);
    EXPECT_EQ(a.rotatedText, b.rotatedText);
    EXPECT_EQ(a.prefix, b.prefix);
    EXPECT_EQ(a.postfix, b.postfix);
    EXPECT_EQ(a.comment, b.comment);
}

void expectSameView(const SavedView& a, const SavedView& b)
{
    EXPECT_TRUE(a.window == b.window);
    const tv::SavedCamera& x = a.camera;
    const tv::SavedCamera& y = b.camera;
    EXPECT_EQ(x.panUnitsX, y.panUnitsX);
    EXPECT_EQ(x.panUnitsY, y.panUnitsY);
    EXPECT_EQ(x.panX, y.panX);
    EXPECT_EQ(x.panY, y.panY);
    EXPECT_EQ(x.translation, y.translation);
    EXPECT_EQ(x.extent, y.extent);
    EXPECT_EQ(x.extentX, y.extentX);
    EXPECT_EQ(x.extentY, y.extentY);
    EXPECT_EQ(x.depthExtent, y.depthExtent);
    EXPECT_EQ(x.halfSize, y.halfSize);
    EXPECT_EQ(x.scale, y.scale);
    EXPECT_EQ(x.pixelsPerUnit, y.pixelsPerUnit);
    // The two aspect values are compared within a few units in the last place; every other camera
    // field must match exactly.
    EXPECT_FLOAT_EQ(x.aspectWidthHeight, y.aspectWidthHeight);
    EXPECT_FLOAT_EQ(x.aspectHeightWidth, y.aspectHeightWidth);
    EXPECT_EQ(x.phi, y.phi);
    EXPECT_EQ(x.theta, y.theta);
    EXPECT_EQ(x.width, y.width);
    EXPECT_EQ(x.height, y.height);
    // ASSERT ends the helper at a count mismatch, before the loop could index past the shorter
    // list.
    ASSERT_EQ(a.captions.size(), b.captions.size());
    for (std::size_t i = 0; i < a.captions.size(); ++i)
        expectSameCaption(a.captions[i], b.captions[i]);
    EXPECT_EQ(a.display.shown, b.display.shown);
    EXPECT_EQ(a.display.intersectionPoints, b.display.intersectionPoints);
    EXPECT_EQ(a.display.nodePoints, b.display.nodePoints);
    EXPECT_EQ(a.display.nodeLabels, b.display.nodeLabels);
    EXPECT_EQ(a.display.internalNodes, b.display.internalNodes);
    EXPECT_EQ(a.display.symbolLabels, b.display.symbolLabels);
    EXPECT_EQ(a.display.symbolNodes, b.display.symbolNodes);
    ASSERT_EQ(a.dimensions.size(), b.dimensions.size());
    for (std::size_t i = 0; i < a.dimensions.size(); ++i)
        expectSameDimension(a.dimensions[i], b.dimensions[i]);
}

SavedView fullView()
{
    SavedView v = plainView();
    // Blank lines and a Cyrillic line cover empty and multi-byte caption text.
    v.captions.push_back(caption({"Support S-12", "", "Fx = 10.5 kN", "", "Опора"}));
    v.captions.push_back(caption({"one", "two", "three", "four", "five"}));
    // The second caption has owner -1 and type 1 instead of the helper's 7 and 2.
    v.captions.back().ownerIndex = -1;
    v.captions.back().type = 1;
    // shown is 0x8041, which is 32,833 and is written as that decimal; the damage test below
    // replaces it.
    v.display = {0x8041, true, false, true, true, false, true};
    v.dimensions.push_back(dimension());
    // A dimension with default fields and an empty prefix, beside the filled one.
    tv::Dimension plain;
    plain.prefix = "";
    v.dimensions.push_back(plain);
    return v;
}

} // namespace

// The lines of a view without captions and dimensions, number for number.
TEST(SavedView, WritesTheViewLineStateLinesAndDimensionCount)
{
    SavedView v = plainView();
    // 0x0043 is written as 67 on the second line.
    v.display.shown = 0x0043;
    v.display.intersectionPoints = true;
    v.display.nodeLabels = true;
    v.display.symbolLabels = true;
    v.display.symbolNodes = true;
    // The first line holds the caption count (0), the window, the camera floats in "%f" form and
    // the four camera ints; then comes the shown value; then the four display flags, two blanks
    // and the symbol number 3 (labels 1 plus nodes 2); last the dimension count 0.
    EXPECT_EQ(tv::WriteSavedView(v),
              "0 -8 -8 1032 1296 0.500000 -1.250000 40.000000 -100.000000 -1500.000000 250.500000 -12.125000 "
              "2000.000000 2500.000000 1600.000000 400000.000000 4000.000000 0.500000 0.250000 1.250000 0.800000 "
              "45 -30 1000 800\n"
              "67\n"
              "1 0 1 0  3\n"
              "0\n");
}

// The symbol flags' number: 1 labels, 2 nodes, 3 both, 0 none.
TEST(SavedView, SymbolFlagsTravelAsOneNumber)
{
    struct Case {
        bool labels, nodes;
        const char* line;
    };
    for (const Case& c : {Case{false, false, "0 0 0 0  0\n"}, Case{true, false, "0 0 0 0  1\n"},
                          Case{false, true, "0 0 0 0  2\n"}, Case{true, true, "0 0 0 0  3\n"}}) {
        SCOPED_TRACE(c.line);
        SavedView v = plainView();
        v.display.symbolLabels = c.labels;
        v.display.symbolNodes = c.nodes;
        const std::string text = tv::WriteSavedView(v);
        // The two blanks before the symbol number are part of the expected text.
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        const SavedViewRead read = tv::ReadSavedView(text);
        EXPECT_EQ(read.view.display.symbolLabels, c.labels);
        EXPECT_EQ(read.view.display.symbolNodes, c.nodes);
    }
}

// Captions, display flags and dimensions come back as written, and the text
// read back is written again byte for byte.
TEST(SavedView, EveryPartRoundTrips)
{
    const SavedView v = fullView();
    const std::string text = tv::WriteSavedView(v);
    const SavedViewRead read = tv::ReadSavedView(text);
    ASSERT_EQ(read.stop, SavedViewRead::Stop::Complete);
    EXPECT_TRUE(read.cameraRead && read.displayRead && read.dimensionsRead);
    expectSameView(read.view, v);
    // Writing what was read reproduces the text exactly, so reading loses nothing the writer puts
    // out.
    EXPECT_EQ(tv::WriteSavedView(read.view), text);
}

// The numbers are written with a point whatever the process's locale says.
TEST(SavedView, NumbersIgnoreTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale may overwrite the string it returns on its next call, so the name is copied before
    // the locale changes.
    const std::string saved = previous ? previous : "C";
    // Tries two locales whose decimal separator is a comma; the test is skipped when neither is
    // installed.
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string text = tv::WriteSavedView(fullView());
    const SavedViewRead read = tv::ReadSavedView(text);
    // The locale is put back before any assertion, since a failed ASSERT_EQ returns early and
    // would leave it changed for later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(text.find("0.500000"), std::string::npos);
    ASSERT_EQ(read.stop, SavedViewRead::Stop::Complete);
    expectSameView(read.view, fullView());
}

// Caption lines the format cannot hold as they are.
TEST(SavedView, CaptionLinesThatNeedCare)
{
    struct Case {
        const char* name;
        std::string line;
        std::string written;  // as it appears between the quotes
        std::string back;
    };
    // An empty line and a line of just r both write as r and both read back empty; a quote
    // followed by a blank is written as U+201D and stays so after reading, while quotes at the
    // ends and runs of blanks survive unchanged.
    const Case cases[] = {
        {"empty line is written as r", "", "r", ""},
        {"a line of just r is empty afterwards", "r", "r", ""},
        {"r inside a longer line stays", "rr", "rr", "rr"},
        {"quotes at the ends stay", "\"quoted\"", "\"quoted\"", "\"quoted\""},
        {"a quote followed by a blank becomes a closing quote", "say\" this", "say\u201D this", "say\u201D this"},
        {"blanks stay", "  two  blanks ", "  two  blanks ", "  two  blanks "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedView v = plainView();
        v.captions.push_back(caption({c.line, "x", "y", "z", "w"}));
        const std::string text = tv::WriteSavedView(v);
        // Each line is written between quotes with a blank before the next, so the first line is
        // found just before "x".
        EXPECT_NE(text.find("\"" + c.written + "\" \"x\""), std::string::npos) << text;
        const SavedViewRead read = tv::ReadSavedView(text);
        ASSERT_EQ(read.stop, SavedViewRead::Stop::Complete);
        ASSERT_EQ(read.view.captions.size(), 1u);
        EXPECT_EQ(read.view.captions[0].lines[0], c.back);
        // Checking the last line shows the special first line did not shift the lines after it.
        EXPECT_EQ(read.view.captions[0].lines[4], "w");
    }
}

// Stops on purpose (the window or the camera) and damage: the parts before
// the stop are complete, nothing after it is taken.
TEST(SavedView, ReaderStopsWhereTheTextSays)
{
    const std::string good = tv::WriteSavedView(fullView());
    // Everything from the blank after the window's last number, 1296, to the end, so the window
    // cases can put their own first numbers in front.
    const std::string viewLineEnd = good.substr(good.find(' ', good.find("1296")));
    struct Case {
        const char* name;
        std::string text;
        SavedViewRead::Stop stop;
        bool camera;
        std::size_t captions;
        bool display;
    };
    // Replaces the first match only; a missing pattern fails the test, and the text is then
    // returned unchanged.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // The window cases keep the caption count of 2 and change one window number, the last to 29 or
    // the third to 14. A camera value of zero or below gives CameraNotPositive, a nan gives
    // Damaged. Captions read before a bad one are kept: an unclosed quote in the second leaves
    // one. An owner of 40000 still reads, 4000000000 does not. A text ending before the dimension
    // count still counts as Complete.
    const Case cases[] = {
        {"empty", "", SavedViewRead::Stop::Damaged, false, 0, false},
        {"not a number", "abc", SavedViewRead::Stop::Damaged, false, 0, false},
        {"right below 30", "2 -8 -8 1032 29" + viewLineEnd, SavedViewRead::Stop::WindowTooSmall, false, 0, false},
        {"bottom below 15", "2 -8 -8 14 1296" + viewLineEnd, SavedViewRead::Stop::WindowTooSmall, false, 0, false},
        {"half size zero", replaced(" 4000.000000 ", " 0.000000 "), SavedViewRead::Stop::CameraNotPositive, false, 0,
         false},
        {"negative scale", replaced(" 0.500000 0.250000 ", " -0.500000 0.250000 "),
         SavedViewRead::Stop::CameraNotPositive, false, 0, false},
        {"client height zero", replaced(" 1000 800\n", " 1000 0\n"), SavedViewRead::Stop::CameraNotPositive, false, 0,
         false},
        {"camera not finite", replaced(" 4000.000000 ", " nan "), SavedViewRead::Stop::Damaged, false, 0, false},
        {"second caption without its closing quote", replaced("\"five\" 0", "\"five 0"), SavedViewRead::Stop::Damaged,
         true, 1, false},
        {"owner index beyond 16 bits", replaced(" -1 1 5\n", " 40000 1 5\n"), SavedViewRead::Stop::Complete, true, 2,
         true},
        {"owner index beyond 32 bits", replaced(" -1 1 5\n", " 4000000000 1 5\n"), SavedViewRead::Stop::Damaged, true,
         1, false},
        {"display line spoiled", replaced("32833\n", "x\n"), SavedViewRead::Stop::Damaged, true, 2, false},
        {"a dimension colour above 255", replaced(" 238 0 17 ", " 238 300 17 "), SavedViewRead::Stop::Damaged, true,
         2, true},
        {"older text without dimensions", good.substr(0, good.find("\n2\n") + 1), SavedViewRead::Stop::Complete, true,
         2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedViewRead read = tv::ReadSavedView(c.text);
        EXPECT_EQ(read.stop, c.stop);
        // cameraRead and displayRead show how far the reader got before it stopped.
        EXPECT_EQ(read.cameraRead, c.camera);
        EXPECT_EQ(read.view.captions.size(), c.captions);
        EXPECT_EQ(read.displayRead, c.display);
    }
}

// A text cut anywhere reads as far as it goes: what was read is a whole part
// of the original, and nothing is read past the cut.
TEST(SavedView, CutTextsGiveTheirWholeParts)
{
    const SavedView full = fullView();
    const std::string text = tv::WriteSavedView(full);
    // Every prefix shorter than the whole text, from the empty one up.
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        SCOPED_TRACE(cut);
        const SavedViewRead read = tv::ReadSavedView(std::string_view(text).substr(0, cut));
        // Whatever captions and dimensions were read must be the leading ones of the full view,
        // unchanged.
        ASSERT_LE(read.view.captions.size(), full.captions.size());
        for (std::size_t i = 0; i < read.view.captions.size(); ++i)
            expectSameCaption(read.view.captions[i], full.captions[i]);
        ASSERT_LE(read.view.dimensions.size(), full.dimensions.size());
        for (std::size_t i = 0; i < read.view.dimensions.size(); ++i)
            expectSameDimension(read.view.dimensions[i], full.dimensions[i]);
        // A cut text may still read as Complete, but then the display part must have been read.
        if (read.stop == SavedViewRead::Stop::Complete) {
            EXPECT_TRUE(read.displayRead);
        }
    }
}

// A caption's rectangle turned inside out gets a side of 100.
// A caption is tied to its owner again only at the exact point it was saved
// at, so every point must come back as the same float.
TEST(SavedView, CaptionPointsComeBackExactly)
{
    // Magnitudes from 1e-7 to 3e9 and values with long binary fractions; each pairs with every
    // other as x and y, 49 captions in all, with -x as the third coordinate.
    const float values[] = {-10.148910522460938f, 2.8996124267578125f, 0.1f, 1e-7f, 123456.789f, -3.0e9f, 0.0f};
    SavedView v = plainView();
    for (float x : values)
        for (float y : values) {
            SavedCaption c = caption({"n", "", "", "", ""});
            c.point = {x, y, -x};
            v.captions.push_back(c);
        }
    const std::string text = tv::WriteSavedView(v);
    const SavedViewRead read = tv::ReadSavedView(text);
    ASSERT_EQ(read.stop, SavedViewRead::Stop::Complete);
    ASSERT_EQ(read.view.captions.size(), v.captions.size());
    for (std::size_t i = 0; i < v.captions.size(); ++i)
        EXPECT_EQ(read.view.captions[i].point, v.captions[i].point) << i;
    // Points that six decimals hold keep the "%f" form.
    EXPECT_NE(text.find("\n0.100000 "), std::string::npos);
}

TEST(SavedView, InsideOutCaptionRectangleIsRepaired)
{
    SavedView v = plainView();
    SavedCaption c = caption({"a", "b", "c", "d", "e"});
    // Left lies right of right and top lies below bottom.
    c.left = 500;
    c.right = 300;
    c.top = 90;
    c.bottom = 60;
    v.captions.push_back(c);
    const SavedViewRead read = tv::ReadSavedView(tv::WriteSavedView(v));
    ASSERT_EQ(read.view.captions.size(), 1u);
    // Each bad side is rebuilt 100 from the edge that is kept: left 300 - 100 = 200, top 60 - 100
    // = -40.
    EXPECT_EQ(read.view.captions[0].left, 200);
    EXPECT_EQ(read.view.captions[0].top, -40);
}

TEST(SavedView, AnglesComeBackWithinTheirRanges)
{
    struct Case {
        int phi, theta, backPhi, backTheta;
    };
    // Phi loses whole turns and keeps its sign: 360 gives 0, 370 gives 10, -370 gives -10. Theta
    // 95 and -95 both give 0, and -100 gives -5.
    for (const Case& c : {Case{45, 25, 45, 25}, Case{360, 95, 0, 0}, Case{370, -95, 10, 0}, Case{-370, -100, -10, -5}}) {
        EXPECT_EQ(tv::RestoredPhi(c.phi), c.backPhi) << c.phi;
        EXPECT_EQ(tv::RestoredTheta(c.theta), c.backTheta) << c.theta;
    }
}

// Texts around the 100,000-character chunk size go through the settings
// store and come back whole, a multi-byte character on the boundary too.
TEST(SavedView, TextsAcrossChunkBoundariesComeBackFromTheStore)
{
    // Targets of 99,999, 100,000, 100,001 and 200,000 characters: just below, at, just past and a
    // whole chunk past the chunk size.
    for (const long extra : {-1L, 0L, 1L, 100000L}) {
        SCOPED_TRACE(extra);
        // One caption line is filled with "ж" (two bytes a character) until
        // the text has 100,000 + extra characters.
        SavedView v = fullView();
        std::string& line = v.captions[1].lines[2];
        // The line is reset to one character first, so the base length is measured the same way in
        // each case.
        line = "x";
        const std::size_t target = static_cast<std::size_t>(100000 + extra);
        const std::size_t length = tv::characterCount(tv::WriteSavedView(v));
        // The base must be shorter than the target, or no padding could reach it.
        ASSERT_LT(length, target);
        // Each ж adds one character, so target - length additions land exactly on the target.
        for (std::size_t i = length; i < target; ++i)
            line += "ж";
        const std::string text = tv::WriteSavedView(v);
        ASSERT_EQ(tv::characterCount(text), target);

        TarvexVSetting setting;
        // Saves the text under a results path, writes the settings into a RegTree and loads them
        // into a fresh setting.
        setting.SaveItem(ModelSaveItem("/plants/a.bin", text, "01.02.2026 03:04:05"));
        tv::RegTree tree;
        setting.Store(tree, TarvexVFonts());
        TarvexVSetting loaded;
        TarvexVFonts fonts;
        ASSERT_TRUE(loaded.Load(tree, fonts, nullptr));
        const ModelSaveItem* item = loaded.FindItem("/plants/a.bin");
        ASSERT_NE(item, nullptr);
        // The text must come back byte for byte, its chunks joined without loss.
        ASSERT_EQ(item->Data, text);
        const SavedViewRead read = tv::ReadSavedView(item->Data);
        ASSERT_EQ(read.stop, SavedViewRead::Stop::Complete);
        // The loaded text also reads back as the whole view.
        expectSameView(read.view, v);
    }
}
