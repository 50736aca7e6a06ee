/*
 * Turns the document's captions into saved-view records and back. `DocumentCaptions` exposes the
 * live caption list through `SavedCaptionList`: `Captions` snapshots each caption with
 * `ToSavedCaption`, and `Restore` rebuilds the list with `FromSavedCaption`. `Restore` then keeps
 * only the captions that `ReattachCaptionOwner` accepts. A component caption stored without an
 * owner index is first matched to a support by position, so that reattaching can find it.
 */
#include "model/captions/SavedCaptions.h"

#include "model/Plant.h"
#include "model/captions/CaptionGenerator.h"

#include <cmath>

namespace tv {

SavedCaption ToSavedCaption(const Caption& c)
{
    SavedCaption s;
    s.anchorX = c.anchor.x;
    s.anchorY = c.anchor.y;
    s.left = c.rect.left;
    s.top = c.rect.top;
    s.right = c.rect.right;
    s.bottom = c.rect.bottom;
    s.lines = c.lines;
    s.kind = c.kind;
    // The flag is stored as the integer 1 or 0, and `FromSavedCaption` reads any nonzero value
    // back as visible.
    s.visible = c.visible ? 1 : 0;
    s.point = {c.point.x, c.point.y, c.point.z};
    s.anchorOffsetX = c.anchorOffsetX;
    s.anchorOffsetY = c.anchorOffsetY;
    s.ownerIndex = c.ownerIndex;
    s.type = c.type;
    s.subKind = c.subKind;
    return s;
}

Caption FromSavedCaption(const SavedCaption& s, const Plant& model)
{
    Caption c;
    c.kind = s.kind;
    c.visible = s.visible != 0;
    c.anchor = {s.anchorX, s.anchorY};
    c.rect = {s.left, s.top, s.right, s.bottom};
    c.lines = s.lines;
    SetCaptionIdentity(c, s.ownerIndex, s.type, s.subKind);
    SetCaptionPoint(c, {s.point[0], s.point[1], s.point[2]});
    // The position search runs only for component captions that have no owner. The first support
    // whose position is within the fixed tolerance on all three axes becomes the owner. If no
    // support matches, `ownerIndex` stays negative and `ReattachCaptionOwner` decides the
    // caption's fate.
    if (c.ownerIndex < 0 && c.type == CaptionTypeComponent) {
        constexpr float tolerance = 3.5762787e-7f;
        for (int i = 0; i < model.SupportCount(); ++i) {
            const SVec3 p = model.Support(i)->Position();
            if (std::fabs(p.x - c.point.x) <= tolerance && std::fabs(p.y - c.point.y) <= tolerance &&
                std::fabs(p.z - c.point.z) <= tolerance) {
                c.ownerIndex = i;
                break;
            }
        }
    }
    // Only a free caption keeps its anchor off its point.
    if (c.kind == CaptionFree) {
        c.anchorOffsetX = s.anchorOffsetX;
        c.anchorOffsetY = s.anchorOffsetY;
    }
    return c;
}

std::vector<SavedCaption> DocumentCaptions::Captions() const
{
    std::vector<SavedCaption> out;
    // Gives one record per caption, in list order, so the saved order matches the on-screen list.
    out.reserve(list.size());
    for (const Caption& c : list)
        out.push_back(ToSavedCaption(c));
    return out;
}

void DocumentCaptions::Restore(std::vector<SavedCaption> captions)
{
    // The old captions are discarded even when the incoming vector is empty, which leaves the list
    // empty.
    list.clear();
    for (const SavedCaption& s : captions)
        list.push_back(FromSavedCaption(s, model));
    // The loop walks backwards so that erasing entry k never shifts an index still to be visited.
    // On an empty list, `k-- > 0` fails at once.
    for (std::size_t k = list.size(); k-- > 0;)
        if (!ReattachCaptionOwner(model, list[k]))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
}

}  // namespace tv
