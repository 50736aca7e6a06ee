#pragma once
// The user's scale and shift of drawn symbols: how a scale and a shift entered
// in the scale dialog reach a support, a HELB break mark or an element's local
// axes, the dialog's title for each, and which objects a double-click on a node
// edits. The values stay in the objects themselves (the model's).

#include "geometry/supports/SupportVec.h"
#include "text/TextLanguage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Plant;
class Element;
class SupportBase;
struct HelbItem;

namespace tv {

constexpr float kSmallestSymbolScale = 1e-4f;
// A scale below the smallest accepted one becomes that one.
float ClampSymbolScale(float scale);

// The dialog's values.
struct SymbolScaleEntry {
    float scale = 1.0f;
    SVec3 shift;
    int rotateAngle = 0;  // used for double supports only
};

// "OK" of the dialog opened for one support: scale and shift reach the symbol
// (a support without a symbol mesh keeps what its kind keeps), then a double
// support takes the rotate angle.
void ApplySupportScale(SupportBase& support, const SymbolScaleEntry& entry);
// "Go in table >>" of that dialog: only a double support's rotate angle changes.
void ApplySupportRotation(SupportBase& support, const SymbolScaleEntry& entry);
// One support inside a band in the symbol scale mode: only a shown one changes.
void ApplyBandScale(SupportBase& support, const SymbolScaleEntry& entry);
void ApplyHelbScale(HelbItem& mark, const SymbolScaleEntry& entry);
void ApplyAxesScale(Element& element, const SymbolScaleEntry& entry);

// The dialog's title for a support kind; none for the rigid strut and unknown kinds.
std::optional<BiText> SymbolScaleTitle(std::uint32_t kindCode);
BiText HelbScaleTitle();
BiText AxesScaleTitle();

// What a double-click on a node edits, in the order the dialogs open.
struct SymbolScaleTargets {
    enum class Kind { None, Helb, Axes, Supports } kind = Kind::None;
    std::vector<int> indices;  // HELB: the item in the chosen case; axes: elements; supports: the list positions
};
// With a HELB case chosen (`chosenBreak`, -1 none) only its break mark at the node counts; otherwise
// (when the model has supports) the elements showing their local axes that
// start where the picked one does, when the picked one shows them, else the
// supports shown by kind that stand exactly at the node.
SymbolScaleTargets TargetsAtNode(const Plant& model, int node, std::int32_t chosenBreak);

}  // namespace tv
