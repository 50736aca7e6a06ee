#pragma once
// The From and To fields of the stresses dialog as text: which texts are numbers,
// how they become the safety-factor range of a case, and how a stored range is
// shown again.

#include "model/StressScale.h"

#include <optional>
#include <string>
#include <string_view>

namespace tv {

// An empty field or a decimal number (spaces around it allowed; "," is no
// decimal separator). Read without regard to the user's locale.
bool IsFloatField(std::string_view text);
// The number of a field; an empty field, text that is no number or a value not
// above 0 gives -1.
float RangeFieldValue(std::string_view text);
// The range the two fields give: applied when only From is given, when only To is
// given, or when both are given and From < To; none otherwise.
std::optional<StressRange> RangeFromFields(std::string_view from, std::string_view to);
// A stored bound as the field shows it: fixed with six decimals, trailing zeros
// (and a bare point) removed; empty for a bound that is not set (negative).
std::string RangeFieldText(float value);

} // namespace tv
