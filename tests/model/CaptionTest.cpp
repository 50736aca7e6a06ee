// The pixel maths of a caption: where a new user text goes, what a position
// hits, dragging the box and the anchor, following the camera, the leader's
// corner, the text an edit leaves and the size of the text image.

#include "model/captions/Caption.h"
#include "text/TextLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A click position in an 800x600 window, with the box and anchor NewUserCaption is expected to
// give for it.
struct PlacementCase {
    int x, y;
    tv::PixelRect rect;
    tv::PixelPoint anchor;
};

TEST(Caption, NewUserTextIsMovedIntoTheWindow)
{
    // The box is 180x90 and centred on the point; the anchor sits 30 pixels left of the box and 15
    // below it. In the middle case (400,300) gives a box left of 400-90=310 and an anchor at
    // (310-30, 345+15). At a corner the point is moved until box and anchor keep 5 pixels from the
    // window edge. At top-left the anchor's x and the box top are 5; at bottom-right the box right
    // is 795 and the anchor's y is 595.
    const PlacementCase cases[] = {
        {10, 10, {35, 5, 215, 95}, {5, 110}},          // top-left corner: as if at (125, 50)
        {790, 590, {615, 490, 795, 580}, {585, 595}},  // bottom-right corner: as if at (705, 535)
        {400, 300, {310, 255, 490, 345}, {280, 360}},  // in the middle it stays
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const tv::Caption caption = tv::NewUserCaption(c.x, c.y, 800, 600);
        EXPECT_EQ(caption.rect.left, c.rect.left);
        EXPECT_EQ(caption.rect.top, c.rect.top);
        EXPECT_EQ(caption.rect.right, c.rect.right);
        EXPECT_EQ(caption.rect.bottom, c.rect.bottom);
        EXPECT_EQ(caption.anchor.x, c.anchor.x);
        EXPECT_EQ(caption.anchor.y, c.anchor.y);
        // A user text starts as a free caption with no owner and is visible.
        EXPECT_EQ(caption.kind, tv::CaptionFree);
        EXPECT_EQ(caption.type, tv::CaptionTypeUser);
        EXPECT_TRUE(caption.visible);
        EXPECT_FALSE(caption.HasOwner());
    }
}

// Builds a 100x50 box at (100,100)-(200,150) whose anchor lies below-left of it at (50,200), owned
// by element 0. HitTestCaption reports nothing for a caption without an owner.
tv::Caption OwnedCaption(int kind, bool hasPoint)
{
    tv::Caption c;
    c.kind = kind;
    c.rect = {100, 100, 200, 150};
    c.anchor = {50, 200};
    c.hasPoint = hasPoint;
    c.ownerKind = tv::CaptionOwner::Element;
    c.ownerIndex = 0;
    return c;
}

// A box hit needs the position strictly inside the box. When framed, the 6-pixel margin is
// excluded too: x=105 is 5 pixels in, so it misses when framed and hits without a frame. An anchor
// hit needs a frame and must lie within 4 pixels on each axis: (54,196) hits and (55,200) misses.
// A node label's anchor only hits when it has no point. An inactive owner or a hidden caption hits
// nothing.
TEST(Caption, HitTestTellsBoxFromAnchor)
{
    struct Case {
        const char* what;
        int kind;
        bool hasPoint, framed, active, visible;
        int x, y, hit;
    };
    const Case cases[] = {
        {"inside the frame's margin", tv::CaptionFree, true, true, true, true, 150, 125, tv::CaptionHitBox},
        {"on the 6-pixel margin", tv::CaptionFree, true, true, true, true, 105, 125, tv::CaptionHitNone},
        {"margin counts without frame", tv::CaptionFree, true, false, true, true, 105, 125, tv::CaptionHitBox},
        {"edge never counts", tv::CaptionFree, true, false, true, true, 100, 125, tv::CaptionHitNone},
        {"free anchor", tv::CaptionFree, true, true, true, true, 54, 196, tv::CaptionHitAnchor},
        {"5 pixels off the anchor", tv::CaptionFree, true, true, true, true, 55, 200, tv::CaptionHitNone},
        {"anchor without frame", tv::CaptionFree, true, false, true, true, 50, 200, tv::CaptionHitNone},
        {"node label anchor is fixed", tv::CaptionNodeLabel, true, true, true, true, 50, 200, tv::CaptionHitNone},
        {"label without point", tv::CaptionNodeLabel, false, true, true, true, 50, 200, tv::CaptionHitAnchor},
        {"owner hidden", tv::CaptionFree, true, true, false, true, 150, 125, tv::CaptionHitNone},
        {"caption hidden", tv::CaptionFree, true, true, true, false, 150, 125, tv::CaptionHitNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tv::Caption caption = OwnedCaption(c.kind, c.hasPoint);
        caption.visible = c.visible;
        // framed and active go straight to HitTestCaption; only visible is set on the caption
        // itself.
        EXPECT_EQ(tv::HitTestCaption(caption, c.x, c.y, c.framed, c.active), c.hit);
    }
    // Even the box centre misses once the owner is cleared.
    tv::Caption ownerless = OwnedCaption(tv::CaptionFree, true);
    ownerless.ownerKind = tv::CaptionOwner::None;
    EXPECT_EQ(tv::HitTestCaption(ownerless, 150, 125, true, true), tv::CaptionHitNone);
}

TEST(Caption, DraggingTheBoxCentresItAndKeepsItsSize)
{
    tv::Caption c = OwnedCaption(tv::CaptionFree, true);
    // Odd sizes show the truncation: the half widths are 101/2=50 and 51/2=25.
    c.rect = {100, 100, 201, 151};   // odd sizes: the halves are cut
    // The box is centred on the drag point: left 300-50=250, top 400-25=375.
    tv::DragCaption(c, 300, 400, tv::CaptionHitBox);
    EXPECT_EQ(c.rect.left, 250);
    EXPECT_EQ(c.rect.top, 375);
    EXPECT_EQ(c.rect.Width(), 101);
    EXPECT_EQ(c.rect.Height(), 51);
    EXPECT_EQ(c.anchor.x, 50);
    // The box offsets are box corner minus anchor: 250-50=200 and 375-200=175.
    EXPECT_FLOAT_EQ(c.rectOffsetX, 200.0f);
    EXPECT_FLOAT_EQ(c.rectOffsetY, 175.0f);
}

TEST(Caption, DraggedAnchorStaysOffItsPointAfterTheCameraMoves)
{
    tv::Caption c = OwnedCaption(tv::CaptionFree, true);
    tv::SetCaptionPoint(c, {0.0f, 0.0f, 0.0f});
    // The point projects onto the anchor: py counts from the bottom of a 600-pixel window.
    tv::ReprojectCaption(c, true, 50.7, 400.2, 600);
    EXPECT_EQ(c.anchor.x, 50);
    EXPECT_EQ(c.anchor.y, 200);

    // The anchor offset is the projected point minus the dragged anchor: 50-70=-20 and
    // 200-230=-30. The box offset is remeasured from the new anchor: 100-70=30 and 100-230=-130.
    tv::DragCaption(c, 70, 230, tv::CaptionHitAnchor);
    EXPECT_EQ(c.anchorOffsetX, -20);
    EXPECT_EQ(c.anchorOffsetY, -30);
    EXPECT_EQ(c.rect.left, 100);   // the box stays where it was
    EXPECT_FLOAT_EQ(c.rectOffsetX, 30.0f);
    EXPECT_FLOAT_EQ(c.rectOffsetY, -130.0f);

    // The camera moves the point by (+10, -5) pixels on the screen: box and anchor follow.
    tv::ReprojectCaption(c, true, 60.0, 395.0, 600);
    EXPECT_EQ(c.anchor.x, 80);
    EXPECT_EQ(c.anchor.y, 235);
    EXPECT_EQ(c.rect.left, 110);
    EXPECT_EQ(c.rect.top, 105);
    EXPECT_EQ(c.rect.Width(), 100);
    EXPECT_TRUE(c.pointVisible);

    // An invisible point only clears pointVisible; here the anchor and box are not checked.
    tv::ReprojectCaption(c, false, 60.0, 395.0, 600);
    EXPECT_FALSE(c.pointVisible);
}

// A node label puts its anchor on the projected point, (300, 600-100=500), whatever its anchor
// offset. The box ends up at the same (+50,-100) distance from the anchor that OwnedCaption set
// up.
TEST(Caption, FixedKindsSitOnTheirPointAndMoveWithAPan)
{
    tv::Caption c = OwnedCaption(tv::CaptionNodeLabel, true);
    c.anchorOffsetX = 99;   // ignored by fixed kinds
    tv::SetCaptionPoint(c, {1.0f, 2.0f, 3.0f});
    tv::ReprojectCaption(c, true, 300.0, 100.0, 600);
    EXPECT_EQ(c.anchor.x, 300);
    EXPECT_EQ(c.anchor.y, 500);
    EXPECT_EQ(c.rect.left, 350);
    EXPECT_EQ(c.rect.top, 400);

    // A pan adds dx to x and subtracts dy from y, moving box and anchor together: the box bottom
    // goes from 450 to 443.
    tv::PanCaption(c, 5, 7);
    EXPECT_EQ(c.anchor.x, 305);
    EXPECT_EQ(c.anchor.y, 493);
    EXPECT_EQ(c.rect.bottom, 443);

    // A free caption ignores the pan.
    tv::Caption free = OwnedCaption(tv::CaptionFree, true);
    tv::PanCaption(free, 5, 7);
    EXPECT_EQ(free.anchor.x, 50);
}

TEST(Caption, LeaderLeavesTheCornerNearestTheAnchor)
{
    struct Case {
        tv::PixelPoint anchor;
        tv::PixelPoint start;
    };
    // The box is 100,100-200,150. An anchor below-left gives the bottom-left corner and one
    // above-right gives the top-right. An anchor at the exact centre is equally far from all four
    // corners and gives the bottom-right one.
    const Case cases[] = {{{50, 200}, {100, 150}}, {{300, 50}, {200, 100}}, {{150, 125}, {200, 150}}};
    for (const Case& c : cases) {
        tv::Caption caption = OwnedCaption(tv::CaptionFree, true);
        caption.anchor = c.anchor;
        const tv::PixelPoint p = tv::CaptionLeaderStart(caption);
        EXPECT_EQ(p.x, c.start.x);
        EXPECT_EQ(p.y, c.start.y);
    }
}

TEST(Caption, EditedTextFillsTheLines)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
        bool keep, truncated;
    };
    // 300 bytes, longer than the 254 a line keeps.
    const std::string longLine(300, 'x');
    // Each edit fills all five lines. \r\n, a lone \r and \n\r each end one line. A sixth line is
    // dropped and marks the result truncated. A line of only blanks becomes empty. keep is false
    // only when no line has text.
    const Case cases[] = {
        {"empty line in the middle", "a\n\nb", {"a", "", "b", "", ""}, true, false},
        {"leading empty line", "\nb", {"", "b", "", "", ""}, true, false},
        {"Windows and old Mac line ends", "a\r\nb\rc\n\rd", {"a", "b", "c", "d", ""}, true, false},
        {"two empty lines", "a\n\n\nb", {"a", "", "", "b", ""}, true, false},
        {"trailing line end", "a\n", {"a", "", "", "", ""}, true, false},
        {"six lines", "1\n2\n3\n4\n5\n6", {"1", "2", "3", "4", "5"}, true, true},
        {"blank line becomes empty", " \nb", {"", "b", "", "", ""}, true, false},
        {"only blanks", " \n \n", {"", "", "", "", ""}, false, false},
        {"nothing", "", {"", "", "", "", ""}, false, false},
        {"long line is cut", longLine, {std::string(254, 'x'), "", "", "", ""}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tv::Caption caption;
        // The old lines and the non-empty image show that an edit replaces every line and drops
        // the cached image.
        caption.lines = {"old", "old", "old", "old", "old"};
        caption.image.bits = {1};
        const tv::CaptionEditResult r = tv::ApplyCaptionEdit(caption, c.text);
        EXPECT_EQ(r.keep, c.keep);
        EXPECT_EQ(r.truncated, c.truncated);
        EXPECT_TRUE(caption.image.Empty());
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            EXPECT_EQ(caption.lines[k], c.lines[k]) << "line " << k;
    }
    // Cyrillic letters take two bytes each: the cut keeps 254 whole characters.
    std::string cyrillic;
    // 300 two-byte letters make 600 bytes; the cut stops at 508, so no character is split.
    for (int k = 0; k < 300; ++k)
        cyrillic += "ж";
    tv::Caption caption;
    tv::ApplyCaptionEdit(caption, cyrillic);
    EXPECT_EQ(caption.lines[0].size(), 2u * 254u);
}

TEST(Caption, EditTextShowsTheLinesUpToTheLastUsedOne)
{
    tv::Caption c;
    c.lines = {"a", "", "b", "", ""};
    // The lines are joined with \n up to the last one with text, so the empty middle line survives
    // and the two empty tail lines do not. Feeding the text back restores the same lines.
    EXPECT_EQ(tv::CaptionEditText(c), "a\n\nb");
    EXPECT_EQ(c.UsedLineCount(), 3);
    tv::ApplyCaptionEdit(c, tv::CaptionEditText(c));
    EXPECT_EQ(c.lines[1], "");
    EXPECT_EQ(c.lines[2], "b");
    EXPECT_EQ(tv::CaptionEditText(tv::Caption()), "");
    // An empty caption still counts one used line.
    EXPECT_EQ(tv::Caption().UsedLineCount(), 1);
}

TEST(Caption, TooManyLinesMessageInBothLanguages)
{
    // The language switch is global, so the test sets English again at the end for the tests that
    // follow.
    tv::setRussianTexts(false);
    EXPECT_EQ(tv::CaptionTooManyLinesMessage(),
              "The maximum possible number of rows for the label 5. All lines exceeding the limit will be lost!");
    tv::setRussianTexts(true);
    // rfind from position 0 checks only that the message begins with this text.
    EXPECT_EQ(tv::CaptionTooManyLinesMessage().rfind("Максимально возможное количество строк для надписи 5.", 0), 0u);
    tv::setRussianTexts(false);
}

TEST(Caption, TrailingSpaceIsTrimmedFromUsedLines)
{
    tv::Caption c;
    // Trailing spaces, tabs and CR/LF go; leading spaces stay.
    c.lines = {" A1 ", "x\t", "", "  Anchor \r\n", ""};
    tv::TrimCaptionLines(c);
    EXPECT_EQ(c.lines[0], " A1");
    EXPECT_EQ(c.lines[1], "x");
    EXPECT_EQ(c.lines[3], "  Anchor");
}

TEST(Caption, TextImageSizeFollowsTheWidestLine)
{
    struct Case {
        const char* what;
        std::vector<tv::LineExtent> lines;
        int width, height, bytesPerRow, lineHeight, inset;
    };
    // The row width in bytes is the widest line's pixels over 8, rounded up to a multiple of 4.
    // The inset is half the spare pixels. The line height is the tallest line plus 2. In these
    // cases the image height is the line heights plus 3 each: 16+3=19 and 16+20+6=42.
    const Case cases[] = {
        // 60 pixels: 8 bytes, already a multiple of 4, inset (64 - 60) / 2 = 2.
        {"inset of 2 fits", {{60, 16}}, 64, 19, 8, 18, 2},
        // 62 pixels: inset 1 is too small, the row grows by 4 bytes.
        {"inset below 2 widens", {{62, 16}}, 96, 19, 12, 18, 17},
        // 33 pixels: 5 bytes round up to 8.
        {"rounded to words", {{33, 16}, {10, 20}}, 64, 42, 8, 22, 15},
        {"a taller first line keeps its height", {{10, 20}, {10, 16}}, 32, 42, 4, 22, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tv::CaptionImage image = tv::LayoutCaptionImage(c.lines);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.bytesPerRow, c.bytesPerRow);
        EXPECT_EQ(image.lineHeight, c.lineHeight);
        EXPECT_EQ(image.inset, c.inset);
    }
}

TEST(Caption, IdentityKeepsOnlyKnownTypesAndSubKinds)
{
    // Type 5 falls back to 0, as does an unknown sub-kind such as 19 or -1. The owner index is
    // stored as given, even -1.
    const int cases[][5] = {
        // type, sub-kind in; type, sub-kind out; owner index
        {2, 5, 2, 5, 7}, {5, 5, 0, 5, 7}, {0, 19, 0, 0, 7}, {4, 0, 4, 0, -1}, {-1, -1, 0, 0, 3},
    };
    for (const auto& c : cases) {
        tv::Caption caption;
        tv::SetCaptionIdentity(caption, c[4], c[0], c[1]);
        EXPECT_EQ(caption.type, c[2]);
        EXPECT_EQ(caption.subKind, c[3]);
        EXPECT_EQ(caption.ownerIndex, c[4]);
    }
}

}  // namespace
