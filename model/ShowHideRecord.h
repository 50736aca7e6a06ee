#pragma once
// The show/hide choice remembered per results file. The store that keeps the
// records across runs plugs in through ShowHideStore; until one is attached
// nothing is remembered.

#include "model/Plant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

struct ShowHideRecord {
    std::int32_t categoryCount = 0;
    std::int32_t category = 0;
    std::vector<std::uint8_t> shownFlags;  // per item of the category
};

class ShowHideStore {
public:
    virtual ~ShowHideStore() = default;
    virtual void Store(const std::string& resultsPath, const ShowHideRecord& record) = 0;
    virtual void Remove(const std::string& resultsPath) = 0;
};

// After an apply: the record of `resultsPath` is removed when everything is
// shown or nothing is listed as visible, else it is created or replaced with
// the category's shown flags.
void recordShowHide(ShowHideStore& store, const std::string& resultsPath, const Plant& model, bool showAll,
                    int category, bool visibleListEmpty);

} // namespace tv
