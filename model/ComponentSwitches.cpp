#include "model/ComponentSwitches.h"

#include "model/Plant.h"

std::uint16_t ComponentSwitches::KindBit(std::uint32_t kindCode)
{
    if (kindCode >= 0x1111 && kindCode <= 0x1119)
        return static_cast<std::uint16_t>(1u << (kindCode - 0x1111));
    if (kindCode >= 0x1120 && kindCode <= 0x1125)
        return static_cast<std::uint16_t>(1u << (kindCode - 0x1120 + 9));
    return 0;
}

void ComponentSwitches::Update(const Plant& model)
{
    present = 0;
    for (const auto& s : model.Supports())
        present |= KindBit(s->KindCode());
    if (!model.Tees().empty()) {
        present |= kTeesBit;
        shown |= kTeesBit;
    }
    shown &= present;
}

bool ComponentSwitches::Toggle(std::uint16_t bit)
{
    if ((present & bit) && !(shown & bit))
        shown |= bit;
    else
        shown &= static_cast<std::uint16_t>(~bit);
    return (shown & bit) != 0;
}

void ComponentSwitches::ApplyToSupports(Plant& model) const
{
    for (const auto& s : model.Supports())
        s->SetShownByKind(KindShown(s->KindCode()));
}
