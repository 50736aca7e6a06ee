/*
 * Builds the support-symbol switch table once, on first call, and returns it by reference on every
 * later call.
 */
#include "commands/SymbolSwitches.h"

const std::vector<SymbolSwitch>& SymbolSwitches()
{
    // The 16 rows use each of the 16 bits of a std::uint16_t exactly once, though not in bit
    // order. Ids run from 32819 to 32833, plus 32905 for Tees. The movements indicator row has key
    // 0, so it gets no letter.
    static const std::vector<SymbolSwitch> switches = {
        {32819, 0x0001, 'A', {"Anchors", "Мёртвые опоры"}, {"A - Anchors", "A - Мёртвые опоры"}},
        {32820, 0x1000, 'W', {"Welds", "Сварные швы"}, {"W - Welds", "W - Сварные швы"}},
        {32821, 0x0002, 'D', {"Dampers", "Демпферы"}, {"D - Dampers", "D - Демпферы"}},
        {32822, 0x0004, 'L', {"Local Weights", "Сосредоточенные массы"}, {"L - Valves/Weight", "L - Арматура/массы"}},
        {32823, 0x0008, 'H', {"Hangers", "Подвески"}, {"H - Hangers", "H - Подвески"}},
        {32824, 0x0100, 'R', {"Rod Hangers", "Жёсткие подвески"}, {"R - Rod Hangers", "R - Жёсткие подвески"}},
        {32825, 0x0040, 'S', {"Supports", "Опоры"}, {"S - Supports", "S - Опоры"}},
        {32826, 0x0010, 'F', {"Forces", "Силы"}, {"F - Conc. Forces", "F - Сосредоточенные силы"}},
        {32827, 0x0020, 'B', {"Gaps", "Зазоры"}, {"B - Gaps", "B - Зазоры"}},
        {32828, 0x0080, 'U', {"Snubbers", "Амортизаторы"}, {"U - SnUbbers", "U - Амортизаторы"}},
        {32829, 0x0200, 'I', {"Slidings", "Скользящие опоры"}, {"I - Slidings", "I - Скользящие опоры"}},
        {32830, 0x0400, 'G', {"Guides", "Направляющие"}, {"G - Guides", "G - Направляющие"}},
        {32831, 0x0800, 'J', {"Restraints", "Ограничители"}, {"J - Restraints", "J - Ограничители"}},
        {32832, 0x4000, 'C', {"Rigid Struts", "Жёсткие тяги"}, {"C - Rigid struts", "C - Жёсткие тяги"}},
        {32905, 0x8000, 'T', {"Tees", "Тройники"}, {"T - Tees", "T - Тройники"}},
        {32833, 0x2000, 0, {"Movements Indicator", "Указатели перемещений"}, {"Movements indicator", "Указатели перемещений"}},
    };
    // Returns the same static vector on each call, so the reference stays valid for the program's
    // lifetime.
    return switches;
}
