/*
 * Searches the nodes in order for a typed label. Each element's 8-byte label is converted to
 * UTF-8, trimmed of spaces on both sides and compared exactly, and the first match wins.
 */
#include "model/info/FindNode.h"

#include "model/Plant.h"
#include "resultsfile/TextCodec.h"

namespace tv {

std::int32_t FindNodeByLabel(const Plant& model, std::string_view typed)
{
    for (std::int32_t i = 0, n = model.ElementCount(); i < n; ++i) {
        const Element* e = model.GetElement(i);
        if (!e)
            continue;
        const std::string label = ansiToUtf8(fixedText(e->NarrowLabel(), 8));
        const std::size_t first = label.find_first_not_of(' ');
        // An all-space label matches only an empty typed text, so an empty search returns the
        // first unlabelled node.
        if (first == std::string::npos) {
            if (typed.empty())
                return i;
            continue;
        }
        const std::size_t last = label.find_last_not_of(' ');
        if (std::string_view(label).substr(first, last - first + 1) == typed)
            return i;
    }
    return -1;
}

} // namespace tv
