#pragma once
// The whole loaded model as one JSON document (the batch tool's `dump`).

#include "model/Plant.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace tv {

nlohmann::ordered_json modelToJson(const Plant& model, bool loaded);

// The same document written as modelToJson(model, loaded).dump(1) prints it,
// with a last member "failure" when `failure` is given, but built a member, an
// element or a support at a time: a large plant's dump never stands in memory
// as one tree.
void writeModelJson(const Plant& model, bool loaded, const std::string* failure, std::ostream& out);

// The load-case list and the results of the selected load case.
nlohmann::ordered_json loadCasesJson(const Plant& model);
nlohmann::ordered_json resultsJson(const Plant& model);

} // namespace tv
