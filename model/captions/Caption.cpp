/*
 * Pixel maths and text handling of single captions, in window pixels with y growing downward. The
 * box follows the anchor through rectOffsetX/Y, the box's top-left corner relative to the anchor:
 * SetCaptionPoint and DragCaption refresh these offsets after the box or anchor changes, and
 * ReprojectCaption rebuilds the box from them once the camera has moved the anchor. A free caption
 * also keeps anchorOffsetX/Y, the projected point minus the anchor, so its anchor can be dragged
 * off the point and stays there. Applying edited text clears the rendered image, and
 * LayoutCaptionImage sizes the next one.
 */
#include "model/captions/Caption.h"

#include "text/TextLanguage.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace tv {

namespace {

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement containing `from` cannot loop;
    // "\n\n" to "\n \n" on "\n\n\n" gives "\n \n\n", which still holds a pair, hence the while
    // loop in ApplyCaptionEdit.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool IsTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

int Caption::UsedLineCount() const
{
    // For example, lines "a", "", "b", "", "" give 3; five empty lines give 1.
    int n = 0;
    for (int k = 0; k < kCaptionLineCount; ++k)
        if (!lines[static_cast<std::size_t>(k)].empty())
            n = k + 1;
    return std::max(n, 1);
}

bool Caption::AllLinesEmpty() const
{
    return std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); });
}

void SetCaptionPoint(Caption& c, const Vec3& p)
{
    // The offsets are taken from the rect and anchor as they stand, so both must be set before
    // this call.
    c.point = p;
    c.hasPoint = true;
    c.rectOffsetX = static_cast<float>(c.rect.left - c.anchor.x);
    c.rectOffsetY = static_cast<float>(c.rect.top - c.anchor.y);
}

void SetCaptionIdentity(Caption& c, int ownerIndex, int type, int subKind)
{
    c.ownerIndex = ownerIndex;
    // The type and the sub-kind are checked separately.
    c.type = type >= 1 && type <= 4 ? type : CaptionTypeNone;
    c.subKind = subKind >= 1 && subKind <= 18 ? subKind : 0;
}

int HitTestCaption(const Caption& c, int x, int y, bool framed, bool ownerActive)
{
    // A hidden caption, one without an owner, or one whose owner is inactive is never hit.
    if (!c.visible || !c.HasOwner() || !ownerActive)
        return CaptionHitNone;
    const PixelRect& r = c.rect;
    if (!framed)
        return r.StrictlyContains(x, y) ? CaptionHitBox : CaptionHitNone;
    // A framed box is hit only more than 6 pixels inside every edge; for a rect from 0 to 100, x
    // must be 7..93, so the frame band itself does not count.
    if (r.left + 6 < x && x < r.right - 6 && r.top + 6 < y && y < r.bottom - 6)
        return CaptionHitBox;
    // Only a free caption's anchor can be moved off its point.
    if ((!c.hasPoint || c.kind == CaptionFree) && std::abs(x - c.anchor.x) < 5 && std::abs(y - c.anchor.y) < 5)
        return CaptionHitAnchor;
    return CaptionHitNone;
}

void DragCaption(Caption& c, int x, int y, int hit)
{
    PixelRect& r = c.rect;
    if (hit == CaptionHitBox) {
        const int w = r.Width();
        const int h = r.Height();
        // The box keeps its size and is centred on (x, y); for example, 180 x 90 at (300, 200)
        // gives left 210 and top 155.
        r.left = x - w / 2;
        r.right = r.left + w;
        r.top = y - h / 2;
        r.bottom = r.top + h;
    } else if (hit == CaptionHitAnchor) {
        // Accumulating the move keeps ReprojectCaption's anchor at the dragged place: after this
        // the offset equals the projected point minus x, and the projected point minus the offset
        // gives x again.
        c.anchorOffsetX += c.anchor.x - x;
        c.anchorOffsetY += c.anchor.y - y;
        c.anchor = {x, y};
    } else {
        // Any other hit value leaves the caption unchanged.
        return;
    }
    // The box stays where the user left it relative to the new anchor at the next reprojection.
    c.rectOffsetX = static_cast<float>(r.left - c.anchor.x);
    c.rectOffsetY = static_cast<float>(r.top - c.anchor.y);
}

void ReprojectCaption(Caption& c, bool valid, double px, double py, int clientHeight)
{
    // A caption without a model point keeps its window position.
    if (!c.hasPoint)
        return;
    c.pointVisible = valid;
    if (!valid)
        px = py = -1001.0;
    const int ix = static_cast<int>(px);
    const int iy = static_cast<int>(py);
    if (c.kind == CaptionFree)
        c.anchor = {ix - c.anchorOffsetX, clientHeight - iy - c.anchorOffsetY};
    else
        c.anchor = {ix, clientHeight - iy};
    // The box keeps its size and is rebuilt at the stored offsets from the new anchor.
    const int w = c.rect.Width();
    const int h = c.rect.Height();
    c.rect.left = c.anchor.x + static_cast<int>(c.rectOffsetX);
    c.rect.top = c.anchor.y + static_cast<int>(c.rectOffsetY);
    c.rect.right = c.rect.left + w;
    c.rect.bottom = c.rect.top + h;
}

void PanCaption(Caption& c, int dx, int dy)
{
    // Free captions stay where they are in the window.
    if (c.kind == CaptionFree)
        return;
    c.anchor.x += dx;
    // y is subtracted, as the pan is measured with y upward like the projected coordinates in
    // ReprojectCaption.
    c.anchor.y -= dy;
    c.rect.left += dx;
    c.rect.right += dx;
    c.rect.top -= dy;
    c.rect.bottom -= dy;
}

PixelPoint CaptionLeaderStart(const Caption& c)
{
    const PixelRect& r = c.rect;
    // Each axis picks its nearer edge separately, the right or bottom edge on a tie; for a rect
    // from 10 to 100 and anchor x 50, the left edge (distance 40) wins.
    const int x = std::abs(r.left - c.anchor.x) < std::abs(r.right - c.anchor.x) ? r.left : r.right;
    const int y = std::abs(r.top - c.anchor.y) < std::abs(r.bottom - c.anchor.y) ? r.top : r.bottom;
    return {x, y};
}

Caption NewUserCaption(int x, int y, int clientWidth, int clientHeight)
{
    // The lower bounds apply first and the window bounds then override them; in an 800 x 600 area
    // a click at (780, 20) becomes (705, 50), giving the box 615..795 by 5..95 and the anchor
    // (585, 110).
    x = std::max(x, 125);
    y = std::max(y, 50);
    if (x + 95 > clientWidth)
        x = clientWidth - 95;
    if (y + 65 > clientHeight)
        y = clientHeight - 65;
    Caption c;
    c.kind = CaptionFree;
    c.visible = true;
    c.rect = {x - 90, y - 45, x + 90, y + 45};
    c.anchor = {x - 120, y + 60};
    c.type = CaptionTypeUser;
    return c;
}

std::string CaptionEditText(const Caption& c)
{
    // Empty lines between used ones become empty text between the line breaks; a caption with no
    // text gives "".
    int last = -1;
    for (int k = 0; k < kCaptionLineCount; ++k)
        if (!c.lines[static_cast<std::size_t>(k)].empty())
            last = k;
    std::string text;
    for (int k = 0; k <= last; ++k) {
        if (k > 0)
            text += '\n';
        text += c.lines[static_cast<std::size_t>(k)];
    }
    return text;
}

CaptionEditResult ApplyCaptionEdit(Caption& c, const std::string& edited)
{
    std::string text = edited;
    // CRLF goes first so it becomes one break and not two; then LFCR, then a lone CR.
    ReplaceAll(text, "\r\n", "\n");
    ReplaceAll(text, "\n\r", "\n");
    ReplaceAll(text, "\r", "\n");
    // An empty line between two others is kept as a blank so that it survives the split.
    while (text.find("\n\n") != std::string::npos)
        ReplaceAll(text, "\n\n", "\n \n");
    if (!text.empty() && text[0] == '\n')
        text.insert(text.begin(), ' ');

    // The split drops empty pieces, which is why empty lines were given a placeholder blank;
    // "a\n\nb" becomes the pieces "a", " ", "b" and the lines "a", "", "b". A trailing break adds
    // no line.
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (from <= text.size()) {
        // When there is no further break, npos is clamped to the text's end so the last piece is
        // taken.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        if (end > from)
            pieces.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    CaptionEditResult result;
    result.truncated = pieces.size() > static_cast<std::size_t>(kCaptionLineCount);
    for (int k = 0; k < kCaptionLineCount; ++k) {
        std::string line;
        if (static_cast<std::size_t>(k) < pieces.size()) {
            // Only the first cut piece is kept, so the rest of an over-long line is lost.
            const auto cut = splitCharacters(pieces[static_cast<std::size_t>(k)], kCaptionLineLength);
            line = cut.empty() ? std::string() : cut.front();
        }
        if (line == " ")
            line.clear();
        c.lines[static_cast<std::size_t>(k)] = line;
    }
    // The old image no longer matches the text and is cleared for the viewer to render again.
    c.image = CaptionImage();
    result.keep = !c.AllLinesEmpty();
    return result;
}

std::string CaptionTooManyLinesMessage()
{
    return BiText{"The maximum possible number of rows for the label 5. All lines exceeding the limit will be lost!",
                  "Максимально возможное количество строк для надписи 5. Все строки превышающие лимит будут "
                  "утеряны!"}
        .str();
}

void TrimCaptionLines(Caption& c)
{
    const int n = c.UsedLineCount();
    // Lines after UsedLineCount are empty already.
    for (int k = 0; k < n; ++k) {
        std::string& line = c.lines[static_cast<std::size_t>(k)];
        while (!line.empty() && IsTrailingSpace(line.back()))
            line.pop_back();
    }
}

CaptionImage LayoutCaptionImage(const std::vector<LineExtent>& extents)
{
    CaptionImage image;
    int textWidth = 0;
    for (std::size_t k = 0; k < extents.size(); ++k) {
        const LineExtent& e = extents[k];
        textWidth = std::max(textWidth, e.width);
        // The first line sets the height plus 2; a later line replaces it only when its own height
        // exceeds that stored value, which already includes the 2.
        if (k == 0 || e.height > image.lineHeight)
            image.lineHeight = e.height + 2;
        image.height += e.height + 3;
    }
    // Rows are rounded up to whole bytes and then to whole 32-bit words.
    int bytes = (textWidth + 7) / 8;
    bytes = (bytes + 3) / 4 * 4;
    image.inset = (8 * bytes - textWidth) / 2;
    // A margin under 2 pixels widens the row by one word (32 pixels); text 60 wide gives 8 bytes,
    // inset 2, width 64, while text 63 wide gives inset 0 and then 12 bytes, inset 16, width 96.
    // No extents give width 32, height 0.
    while (image.inset < 2) {
        bytes += 4;
        image.inset = (8 * bytes - textWidth) / 2;
    }
    image.bytesPerRow = bytes;
    image.width = 8 * bytes;
    return image;
}

}  // namespace tv
