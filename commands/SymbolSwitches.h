#pragma once
// The support-symbol switches: per kind its command id, its bit in the
// document's view components, its key letter (with Shift) and its texts.

#include "text/TextLanguage.h"

#include <cstdint>
#include <vector>

struct SymbolSwitch {
    int id;
    std::uint16_t bit;
    char key;   // 0: no key
    tv::BiText menuText;
    tv::BiText dialogText;   // the symbols dialog's box, its key letter first
};
const std::vector<SymbolSwitch>& SymbolSwitches();
