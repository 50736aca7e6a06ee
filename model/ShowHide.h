#pragma once
// Show/hide by category: the model shows either everything or only the
// elements of the chosen items (with the nodes where they end), and the
// supports on shown nodes.

#include "model/Plant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

// The support symbol switches of the view: whether supports of a kind code are
// drawn at all. The document's view components answer it.
class SupportSymbolToggles {
public:
    virtual ~SupportSymbolToggles() = default;
    virtual bool KindShown(std::uint32_t kindCode) const = 0;
};

// Applies a show/hide choice: with showAll every element and node is shown,
// otherwise only the elements of the named items of `category`, the end nodes
// of shown elements and branch-end points after a shown element. Every colour
// goes back to the default grey, a support is drawn when its kind is switched on
// (every kind without `toggles`) and its node is shown, and the painting is
// applied again. An unknown category is remembered as -1.
void applyShowHide(Plant& model, bool showAll, int category, const std::vector<std::string>& names,
                   const SupportSymbolToggles* toggles);

// Shift+F4 without the dialog: the opposite of the remembered showAll, with the
// remembered category and its shown items.
void toggleShowHide(Plant& model, const SupportSymbolToggles* toggles);

// The names of the items of `category` whose shown flag is set.
std::vector<std::string> shownItemNames(const Plant& model, int category);

} // namespace tv
