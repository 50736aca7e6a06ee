#pragma once
// The supports of a loaded model for the batch tool: the "supports" array of
// the dump and the support counts of `info`.

#include "model/Plant.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace tv {

// One support's object in the dump's "supports" array.
nlohmann::ordered_json supportJson(const SupportBase& s);

// "supports: N" and one line per kind code present, in kind-code order.
void printSupportCounts(const Plant& model, std::ostream& out);

// The class name of a support ("AncerSpt", "GuidSpt", ...).
const char* supportClassName(const SupportBase& s);

} // namespace tv
