#pragma once
// The whole loaded model as one JSON document (the batch tool's `dump`).

#include "model/CModel.h"

#include <nlohmann/json.hpp>

namespace tv {

nlohmann::ordered_json modelToJson(const CModel& model, bool loaded);

// The load-case list and the results of the selected load case.
nlohmann::ordered_json loadCasesJson(const CModel& model);
nlohmann::ordered_json resultsJson(const CModel& model);

} // namespace tv
