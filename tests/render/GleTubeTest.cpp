// The GLE tube buffer's join styles: angled joins with capped ends for the
// displacement tubes (faceted for flat beams), round joins for the support tubes.

#include "render/gle/GlePolyCone.h"

#include <gtest/gtest.h>

namespace {

TEST(GleTube, JoinStyleFollowsShapeAndColourClass)
{
    const struct {
        int colourClass, shapeClass, joinStyle;
    } cases[] = {{1, GlePolyCone::kFlatBeam, 0x112},
                 {1, GlePolyCone::kTube, 0x212},
                 {2, GlePolyCone::kFineTube, 0x212},
                 {4, GlePolyCone::kTube, 0x414},
                 {5, GlePolyCone::kFlatBeam, 0x414}};
    for (const auto& c : cases) {
        // Nothing is added, so nothing is drawn and no GL context is needed.
        GlePolyCone buffer(16, c.colourClass);
        EXPECT_EQ(buffer.JoinStyleFor(c.shapeClass), c.joinStyle) << c.colourClass << " " << c.shapeClass;
    }
}

} // namespace
