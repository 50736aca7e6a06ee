/*
 * Holds the node helpers shared by the text builders: the trimmed label and the shown position. It
 * also sends each window kind to the builder of its text.
 */
#include "model/Plant.h"
#include "model/info/InfoText.h"
#include "resultsfile/TextCodec.h"

namespace tv {

std::string NodeLabelText(const Plant& model, std::int32_t node)
{
    const Element* e = model.GetElement(node);
    if (!e)
        return std::string();
    std::string label = ansiToUtf8(fixedText(e->NarrowLabel(), 8));
    // Only trailing spaces are removed, so leading spaces stay in the label; FindNodeByLabel
    // strips both sides.
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

bool ShownNodePosition(const Plant& model, std::int32_t node, std::array<double, 3>& out)
{
    const Element* e = model.GetElement(node);
    if (!e)
        return false;
    const Vec3& p = e->Start();
    // The float coordinates are widened to double before the offset is added, so a large offset
    // does not lose the fraction of a small coordinate.
    out = {static_cast<double>(p.x) + model.shift[0], static_cast<double>(p.y) + model.shift[1],
           static_cast<double>(p.z) + model.shift[2]};
    return true;
}

std::string InformationText(int kind, const Plant& model, std::int32_t first, std::int32_t second, int language,
                            std::int32_t chosenBreak)
{
    // Any other kind gives an empty text, the same result as a node that is not in the model.
    switch (kind) {
    case InfoNode: return NodeInfoText(model, first, language, chosenBreak);
    case InfoElement: return ElementInfoText(model, first, second, language);
    // The window holds the second click first; the text names the nodes in click order.
    case InfoDistance: return DistanceInfoText(model, second, first, language);
    default: return std::string();
    }
}

} // namespace tv
