#pragma once
// Which kinds of support symbols (and tees) the loaded model has, and which of
// them the user has switched on. The supports' drawn flags follow the switches.

#include "model/ShowHide.h"

#include <cstdint>

class Plant;

class ComponentSwitches : public tv::SupportSymbolToggles {
public:
    static constexpr std::uint16_t kTeesBit = 0x8000;

    // The bit of a support kind code (0x1111 .. 0x1119 bits 0 to 8, 0x1120 ..
    // 0x1125 bits 9 to 14); 0 for any other code.
    static std::uint16_t KindBit(std::uint32_t kindCode);

    // `present` from the model's supports and tees; tees are switched on when
    // there are any. The switches of other kinds stay as they were, limited to
    // what is present.
    void Update(const Plant& model);
    // A symbol toggle: the bit is switched on when its kind is present and was
    // off, and off otherwise. Returns the new state of the bit.
    bool Toggle(std::uint16_t bit);
    // The switches as a whole (the symbols dialog): only present kinds stay on.
    void SetShown(std::uint16_t bits) { shown = bits & present; }

    bool KindShown(std::uint32_t kindCode) const override { return (shown & KindBit(kindCode)) != 0; }
    bool Present(std::uint16_t bit) const { return (present & bit) != 0; }
    bool Shown(std::uint16_t bit) const { return (shown & bit) != 0; }
    std::uint16_t PresentBits() const { return present; }
    std::uint16_t ShownBits() const { return shown; }

    // Every support is drawn when its kind is switched on and its node is shown.
    void ApplyToSupports(Plant& model) const;

private:
    std::uint16_t present = 0;
    std::uint16_t shown = 0;
};
