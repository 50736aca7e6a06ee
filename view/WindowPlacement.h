#pragma once
// Where a saved main-window rectangle may be put back: on the screens there
// are now, never larger than the screen it lands on. A saved rectangle comes
// from a file anyone can edit, and a window of 32,000 pixels would ask the
// graphics for a frame it cannot give.

#include <QList>
#include <QRect>

#include <optional>

// The rectangle moved and shrunk onto the available area it overlaps most; none
// when it overlaps no screen's available area (or is empty).
std::optional<QRect> PlaceOnScreens(const QRect& saved, const QList<QRect>& availableAreas);
