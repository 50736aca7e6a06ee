// The support-symbol switches: which kinds the model has, what a toggle does,
// and the supports' drawn flags that follow.

#include "model/Plant.h"
#include "model/ComponentSwitches.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

#include <set>

// KindBit maps each support kind code onto one display bit; the cases pin bits at several codes
// from 0x1111 to 0x1125 and expect 0 for 0x1110, 0x111A, 0x1126 and 0.
TEST(ViewComponents, KindCodesMapOntoTheirBits)
{
    struct Case {
        std::uint32_t code;
        std::uint16_t bit;
    };
    const Case cases[] = {
        {0x1111, 0x0001}, {0x1114, 0x0008}, {0x1119, 0x0100}, {0x1120, 0x0200},
        {0x1123, 0x1000}, {0x1125, 0x4000}, {0x111A, 0},      {0x1110, 0},
        {0x1126, 0},      {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComponentSwitches::KindBit(c.code), c.bit) << std::hex << c.code;
}

TEST(ViewComponents, TogglesSwitchOnlyPresentKindsAndTheSupportsFollow)
{
    Plant model;
    tv::BinFile file(tvw::samplePlantBytes());
    ASSERT_TRUE(model.Load(file));
    ASSERT_GT(model.SupportCount(), 0);

    ComponentSwitches c;
    c.Update(model);
    // The tee bit counts only when the model lists tee nodes; each support then adds its kind's
    // bit, so expected is the set of kinds present.
    std::uint16_t expected = model.Tees().empty() ? 0 : ComponentSwitches::kTeesBit;
    for (const auto& s : model.Supports())
        expected |= ComponentSwitches::KindBit(s->KindCode());
    EXPECT_EQ(c.PresentBits(), expected);
    // Only tees start switched on.
    EXPECT_EQ(c.ShownBits(), expected & ComponentSwitches::kTeesBit);
    // With only the tee bit on, applying the switches must leave every support hidden.
    c.ApplyToSupports(model);
    for (const auto& s : model.Supports())
        EXPECT_FALSE(s->IsShown());

    const std::uint16_t anchors = ComponentSwitches::KindBit(0x1111);
    ASSERT_TRUE(c.Present(anchors)) << "the sample plant has anchors";
    EXPECT_TRUE(c.Toggle(anchors));
    // After anchors are switched on, a support is shown exactly when its code is the anchor code
    // 0x1111.
    c.ApplyToSupports(model);
    for (const auto& s : model.Supports())
        EXPECT_EQ(s->IsShown(), s->KindCode() == 0x1111) << std::hex << s->KindCode();
    EXPECT_FALSE(c.Toggle(anchors)) << "a second toggle switches it off";

    // A kind the model lacks cannot be switched on, alone or as a whole.
    std::uint16_t absent = 0;
    // Bits are scanned from 0x0001 up to 0x4000 for the first kind the model lacks.
    for (std::uint16_t bit = 1; bit != 0 && bit < 0x8000; bit = static_cast<std::uint16_t>(bit << 1))
        if (!c.Present(bit)) {
            absent = bit;
            break;
        }
    if (absent != 0) {
        EXPECT_FALSE(c.Toggle(absent));
        // Asking for all bits still leaves the absent kind off, because shown bits are limited to
        // present ones.
        c.SetShown(0xFFFF);
        EXPECT_FALSE(c.Shown(absent));
    }
    c.SetShown(0xFFFF);
    EXPECT_EQ(c.ShownBits(), c.PresentBits());
}
