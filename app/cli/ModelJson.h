#pragma once
// The whole loaded model as one JSON document (the batch tool's `dump`).

#include "model/CModel.h"

#include <nlohmann/json.hpp>

namespace tv {

nlohmann::ordered_json modelToJson(const CModel& model, bool loaded);

} // namespace tv
