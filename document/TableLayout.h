#pragma once
// How the results table of a document was laid out when it last closed: its
// window, the splitter and the filter flags. The next table of the document
// opens the same way; the layout lasts as long as the document, not in the
// stored settings.

#include <QList>
#include <QRect>

#include <cstdint>
#include <optional>

namespace tv {

struct TableLayout {
    std::optional<QRect> window;
    QList<int> splitterSizes;
    std::uint32_t flags = 0;
    bool hasLayout = false;   // the splitter and the flags were noted
};

} // namespace tv
