#pragma once
// A caption: a box of up to five lines of text drawn in window pixels over the
// picture and tied by a leader to a point of the model, with the pixel maths of
// placing, hitting, dragging and following the camera. No drawing here: the
// rendered text is kept as plain 1-bit image data that the viewer fills.

#include "geometry/Vec3.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

// What a caption is drawn for.
enum CaptionKind : int {
    CaptionFree = 4353,      // user texts and marked-segment captions
    CaptionNodeLabel = 4354,
    CaptionSupport = 4355,
    CaptionElement = 4357,   // valve, expansion joint, flexible element
};

// Why a caption exists; the caption dialog shows and hides them by this.
enum CaptionType : int {
    CaptionTypeNone = 0,
    CaptionTypeNode = 1,
    CaptionTypeComponent = 2,
    CaptionTypeUser = 3,
    CaptionTypeSegment = 4,
};

// What a window position hits on a caption.
enum CaptionHit : int { CaptionHitNone = 0, CaptionHitBox = 4101, CaptionHitAnchor = 4102 };

// Which model list the owner index points into.
enum class CaptionOwner { None, Element, Support };

constexpr int kCaptionLineCount = 5;
// Characters kept per line.
constexpr std::size_t kCaptionLineLength = 254;

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Strictly inside (the edges do not count).
    bool StrictlyContains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

struct PixelPoint {
    int x = 0, y = 0;
};

// The rendered text: 1 bit per pixel, rows bottom row first, each row a whole
// number of 32-bit words. Empty until the viewer renders it.
struct CaptionImage {
    int width = 0;        // pixels, 8 x bytes per row
    int height = 0;
    int bytesPerRow = 0;
    int lineHeight = 0;   // pixels per text line
    int inset = 0;        // horizontal inset of the text
    std::vector<std::uint8_t> bits;
    bool Empty() const { return bits.empty(); }
};

// Width and height of one measured text line, pixels.
struct LineExtent {
    int width = 0;
    int height = 0;
};

struct Caption {
    int kind = CaptionFree;
    bool visible = true;
    PixelRect rect;
    PixelPoint anchor;             // the leader's end on the model, window pixels
    std::array<std::string, kCaptionLineCount> lines;   // UTF-8
    CaptionImage image;
    Vec3 point;                    // the model point the caption is tied to
    float rectOffsetX = 0.0f;      // rect.left - anchor.x
    float rectOffsetY = 0.0f;      // rect.top - anchor.y
    int anchorOffsetX = 0;         // projected point - anchor (free captions)
    int anchorOffsetY = 0;
    bool hasPoint = false;
    bool pointVisible = true;      // the point lay inside the view volume at the last reprojection
    bool ownColour = false;        // the background takes `colour`
    std::array<std::uint8_t, 3> colour{0, 0, 0};
    CaptionOwner ownerKind = CaptionOwner::None;
    int ownerIndex = -1;
    int type = CaptionTypeNone;
    int subKind = 0;               // component kind 1..18 of a component caption

    bool HasOwner() const { return ownerKind != CaptionOwner::None && ownerIndex >= 0; }
    // Position of the last non-empty line + 1, at least 1.
    int UsedLineCount() const;
    bool AllLinesEmpty() const;
};

using CaptionList = std::vector<Caption>;

// Ties the caption to a model point; the box keeps its place relative to the anchor.
void SetCaptionPoint(Caption& c, const Vec3& p);
// Owner index, type and sub-kind as stored; a type outside 1..4 becomes 0, a
// sub-kind outside 1..18 becomes 0.
void SetCaptionIdentity(Caption& c, int ownerIndex, int type, int subKind);
// 0, CaptionHitBox or CaptionHitAnchor at (x, y). ownerActive: the owner exists
// and is shown (an element enabled, a support shown).
int HitTestCaption(const Caption& c, int x, int y, bool framed, bool ownerActive);
// Moves the box (CaptionHitBox, centred on x, top half its height above y) or
// the anchor (CaptionHitAnchor) to (x, y).
void DragCaption(Caption& c, int x, int y, int hit);
// Follows the camera: (px, py) is the projected point with py upward, valid
// false when the point lies outside the view volume. clientHeight is H.
void ReprojectCaption(Caption& c, bool valid, double px, double py, int clientHeight);
// The view was panned by (dx, dy) pixels: captions of a fixed kind move along.
void PanCaption(Caption& c, int dx, int dy);
// Where the leader leaves the box: its corner nearest the anchor.
PixelPoint CaptionLeaderStart(const Caption& c);

// A new user text for a double-click at (x, y) in a client area of w x h pixels,
// before editing: the point is moved into the window first.
Caption NewUserCaption(int x, int y, int clientWidth, int clientHeight);

// The text an editor shows: the lines up to the last non-empty one, joined by "\n".
std::string CaptionEditText(const Caption& c);
struct CaptionEditResult {
    bool keep = true;        // false: every line became empty, the caption goes
    bool truncated = false;  // more than five lines were given; the rest was dropped
};
// Takes edited text: line ends are normalised, the lines are filled in order,
// each cut to kCaptionLineLength characters; a line that is one blank is empty.
CaptionEditResult ApplyCaptionEdit(Caption& c, const std::string& text);
// The message for more than five lines, in the current text language.
std::string CaptionTooManyLinesMessage();

// Removes trailing white space from the used lines (they keep the shortened text).
void TrimCaptionLines(Caption& c);
// The text image's size from the extents of the used lines (an empty line is
// measured as "W"): width, height, bytes per row, line height and inset.
CaptionImage LayoutCaptionImage(const std::vector<LineExtent>& extents);

}  // namespace tv
