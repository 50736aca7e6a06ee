/*
 * Picks the available area with the largest intersection, then shrinks the rectangle to fit it,
 * then clamps its position inside it.
 */
#include "view/WindowPlacement.h"

#include <algorithm>

std::optional<QRect> PlaceOnScreens(const QRect& saved, const QList<QRect>& availableAreas)
{
    if (!saved.isValid())
        return std::nullopt;
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& area : availableAreas) {
        const QRect overlap = area.intersected(saved);
        // The area is computed in 64 bits so that huge sizes from an edited file cannot overflow.
        // The strict > keeps the first of several areas with equal overlap.
        const qint64 size = overlap.isValid() ? qint64(overlap.width()) * overlap.height() : 0;
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &area;
        }
    }
    if (!best)
        return std::nullopt;
    QRect placed(saved.topLeft(), QSize(std::min(saved.width(), best->width()), std::min(saved.height(), best->height())));
    // right() is inclusive, hence +1. For example, on an area of 1920 by 1080 at the origin, a
    // rectangle 800 wide at left 1500 moves to 1120.
    placed.moveLeft(std::clamp(placed.left(), best->left(), best->right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), best->top(), best->bottom() + 1 - placed.height()));
    return placed;
}
