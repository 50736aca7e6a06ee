#pragma once
// Finding a node by the label the user typed.

#include <cstdint>
#include <string_view>

class Plant;

namespace tv {

// Longest label the find dialog accepts.
inline constexpr int kFindLabelLength = 8;

// The first node whose label, with leading and trailing spaces removed, equals
// the typed UTF-8 text exactly (case-sensitive); -1 when none does.
std::int32_t FindNodeByLabel(const Plant& model, std::string_view typed);

} // namespace tv
