#pragma once
// The document's selection as the results table sets it: the selected model
// entries, a selection kind (-1 none, 1 a node) and a name (a tee's name).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

struct ModelSelection {
    std::vector<std::int32_t> entries;
    int kind = -1;
    std::string name;

    void Clear()
    {
        entries.clear();
        kind = -1;
        name.clear();
    }
    void Add(std::int32_t entry) { entries.push_back(entry); }
    bool Has(std::int32_t entry) const { return std::find(entries.begin(), entries.end(), entry) != entries.end(); }
    bool Empty() const { return entries.empty(); }
};

} // namespace tv
