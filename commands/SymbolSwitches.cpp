#include "commands/SymbolSwitches.h"

const std::vector<SymbolSwitch>& SymbolSwitches()
{
    static const std::vector<SymbolSwitch> switches = {
        {32819, 0x0001, 'A', {"Anchors", "Мёртвые опоры"}, "A - Anchors"},
        {32820, 0x1000, 'W', {"Welds", "Сварные швы"}, "W - Welds"},
        {32821, 0x0002, 'D', {"Dampers", "Демпферы"}, "D - Dampers"},
        {32822, 0x0004, 'L', {"Local Weights", "Сосредоточенные массы"}, "L - Valves/Weight"},
        {32823, 0x0008, 'H', {"Hangers", "Подвески"}, "H - Hangers"},
        {32824, 0x0100, 'R', {"Rod Hangers", "Жёсткие подвески"}, "R - Rod Hangers"},
        {32825, 0x0040, 'S', {"Supports", "Опоры"}, "S - Supports"},
        {32826, 0x0010, 'F', {"Forces", "Силы"}, "F - Conc. Forces"},
        {32827, 0x0020, 'B', {"Gaps", "Зазоры"}, "B - Gaps"},
        {32828, 0x0080, 'U', {"Snubbers", "Амортизаторы"}, "U - SnUbbers"},
        {32829, 0x0200, 'I', {"Slidings", "Скользящие опоры"}, "I - Slidings"},
        {32830, 0x0400, 'G', {"Guides", "Направляющие"}, "G - Guides"},
        {32831, 0x0800, 'J', {"Restraints", "Ограничители"}, "J - Restraints"},
        {32832, 0x4000, 'C', {"Rigid Struts", "Жёсткие тяги"}, "C - Rigid struts"},
        {32905, 0x8000, 'T', {"Tees", "Тройники"}, "T - Tees"},
        {32833, 0x2000, 0, {"Movements Indicator", "Указатели перемещений"}, "Movements indicator"},
    };
    return switches;
}
