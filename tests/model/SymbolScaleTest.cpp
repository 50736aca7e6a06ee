// The user's symbol scale: the smallest scale, what a band and a dialog change
// on supports with and without a symbol mesh, and the dialog's titles.

#include "model/scale/SymbolScale.h"
#include "geometry/supports/AnchorSupports.h"
#include "model/ResultSets.h"

#include <gtest/gtest.h>

TEST(SymbolScale, ScalesBelowTheSmallestBecomeIt)
{
    for (const float s : {0.0f, -5.0f, 1e-5f})
        EXPECT_EQ(tv::ClampSymbolScale(s), 1e-4f) << s;
    EXPECT_EQ(tv::ClampSymbolScale(2.5f), 2.5f);
}

// A band changes shown supports only; the shift moves the mesh with it.
TEST(SymbolScale, BandScalesAndShiftsShownSupports)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        AnchorSpt anchor;
        anchor.SetPosition({10.0f, 0.0f, 0.0f});
        anchor.SetSize(10.0f);
        anchor.SetDirection({0.0f, 0.0f, 1.0f});
        anchor.BuildSymbol(400.0f);
        anchor.SetShownByKind(shown);
        ASSERT_GT(anchor.IndexCount(), 0);
        const tv::SymbolMesh before = anchor.Mesh();
        tv::SymbolScaleEntry entry;
        entry.scale = 0.0f;
        entry.shift = {0.0f, 0.0f, 5.0f};
        tv::ApplyBandScale(anchor, entry);
        EXPECT_EQ(anchor.Scale(), shown ? 1e-4f : 1.0f);
        EXPECT_EQ(anchor.Offset().z, shown ? 5.0f : 0.0f);
        if (shown) {
            EXPECT_NE(anchor.Mesh().vertices, before.vertices);
        }
    }
}

TEST(SymbolScale, TitlesNameTheKind)
{
    tv::setRussianTexts(false);
    EXPECT_STREQ(tv::SymbolScaleTitle(tv::kKindSnubber)->get(), "Scale for snabber...");
    EXPECT_STREQ(tv::SymbolScaleTitle(tv::kKindRestraint)->ru, "Масштаб для однокомп.опоры...");
    EXPECT_FALSE(tv::SymbolScaleTitle(tv::kKindRigidStrut).has_value());
    EXPECT_STREQ(tv::HelbScaleTitle().get(), "Scale for HELB...");
}

TEST(SymbolScale, HelbMarksTakeTheClampedScaleAndShift)
{
    HelbItem mark;
    tv::SymbolScaleEntry entry;
    entry.scale = 0.0f;
    entry.shift = {1.0f, 2.0f, 3.0f};
    tv::ApplyHelbScale(mark, entry);
    EXPECT_EQ(mark.scale, 1e-4f);
    EXPECT_EQ(mark.offset, (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
}
