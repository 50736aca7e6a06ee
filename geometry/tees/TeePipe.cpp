/*
 * Collects the element ends meeting at a tee node. Build then pairs collinear ends into one
 * through-run renderer each and gives every remaining end its own stub renderer. All renderers are
 * sized against the largest branch radius. Items and element indices are appended together, so
 * position k in both lists names the same end.
 */
#include "geometry/tees/TeePipe.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using tv::Vec3;

TeePipe::TeePipe(float s, const Vec3& p, std::string_view text) : size(s), position(p)
{
    // Copies at most 8 characters and stops at a NUL. The 9th char of the zeroed label keeps it
    // terminated.
    for (std::size_t i = 0; i < text.size() && i < 8 && text[i] != '\0'; ++i)
        label[i] = text[i];
}

void TeePipe::AddItem(std::int32_t elementIndex, const Vec3& direction, float length, bool endsHere, float radius)
{
    // An end that finishes at the node is stored reversed, so every direction points away from the
    // node.
    items.push_back(std::make_shared<TeeItem>(radius, length, endsHere ? -direction : direction));
    elementIndices.push_back(elementIndex);
}

bool TeePipe::IsValid() const
{
    if (!(size > tv::kZeroLength))
        return false;
    const auto usable = std::count_if(items.begin(), items.end(), [](const auto& item) {
        // Ends without a radius or a direction do not count toward the two needed here, yet Build
        // still gives them renderers.
        return item->radius > tv::kZeroLength && !tv::isZero(item->direction);
    });
    return usable >= 2;
}

bool TeePipe::Collinear(const Vec3& a, const Vec3& b)
{
    const Vec3 c = tv::cross(tv::normalised(a), tv::normalised(b));
    constexpr float kLimit = 5.9604645e-7f;
    return std::fabs(c.x) < kLimit && std::fabs(c.y) < kLimit && std::fabs(c.z) < kLimit;
}

bool TeePipe::Build()
{
    if (!IsValid())
        return false;
    // The largest radius over all ends, passed to every renderer.
    float maxRadius = 0.0f;
    for (const auto& item : items)
        maxRadius = std::max(maxRadius, item->radius);

    // Pairing is greedy: each free end takes the first later free end collinear with it. Of three
    // collinear ends, the first two form a through-run and the third gets a stub.
    for (std::size_t j = 0; j < items.size(); ++j) {
        if (items[j]->state != TeeItem::kFree)
            continue;
        for (std::size_t i = j + 1; i < items.size(); ++i) {
            if (items[i]->state == TeeItem::kFree && Collinear(items[j]->direction, items[i]->direction)) {
                items[j]->state = items[i]->state = TeeItem::kTaken;
                auto r = std::make_shared<CollinearRenderer>(items[j], items[i]);
                r->Build(position, maxRadius);
                renderers.push_back(std::move(r));
                break;
            }
        }
    }
    for (const auto& item : items) {
        if (item->state != TeeItem::kFree)
            continue;
        item->state = TeeItem::kTaken;
        auto r = std::make_shared<SimpleRenderer>(item);
        r->Build(position, maxRadius);
        renderers.push_back(std::move(r));
    }
    return true;
}

void TeePipe::SetPaint(bool on, float r, float g, float b)
{
    paint = on;
    paintColour[0] = r;
    paintColour[1] = g;
    paintColour[2] = b;
}

bool TeePipe::AnyHolds(const ElementPredicate& predicate) const
{
    if (!predicate)
        return true;
    // With a predicate but no elements, any_of returns false.
    return std::any_of(elementIndices.begin(), elementIndices.end(), predicate);
}
