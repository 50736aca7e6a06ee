// Putting a saved main-window rectangle back on the screens there are now.

#include "view/WindowPlacement.h"

#include <gtest/gtest.h>

// A rectangle that fits stays as it is, and one hanging over the edges is shifted back inside. One
// too large for a screen becomes that screen. A rectangle on no screen, or with a negative size,
// is not placed at all.
TEST(WindowPlacement, SavedRectanglesLandOnAScreenOrNowhere)
{
    const QList<QRect> two = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    struct Case {
        const char* what;
        QRect saved;
        std::optional<QRect> placed;
    } cases[] = {
        {"inside the first screen", QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
        {"inside the second screen", QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600)},
        {"larger than any screen", QRect(10, 10, 32000, 32000), QRect(0, 0, 1920, 1040)},
        {"hanging over the right and lower edges", QRect(1000, 500, 1000, 700), QRect(920, 340, 1000, 700)},
        {"mostly on the second screen", QRect(1800, 100, 1000, 600), QRect(1920, 100, 1000, 600)},
        {"on no screen", QRect(50000, 50000, 600, 400), std::nullopt},
        {"turned inside out", QRect(QPoint(800, 600), QPoint(100, 50)), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For example, a rectangle whose right edge is at 2000 moves to x = 1920 − 1000 = 920 and
        // y = 1040 − 700 = 340. One lying mostly on the second screen moves to that screen's left
        // edge, 1920.
        const std::optional<QRect> placed = PlaceOnScreens(c.saved, two);
        ASSERT_EQ(placed.has_value(), c.placed.has_value());
        if (placed) {
            EXPECT_EQ(*placed, *c.placed);
        }
    }
    EXPECT_FALSE(PlaceOnScreens(QRect(0, 0, 800, 600), {}).has_value());
}
