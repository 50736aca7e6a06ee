#pragma once
// The element list, branch starts, tees and categories of the JSON dump.

#include "model/CModel.h"

#include <nlohmann/json.hpp>

namespace tv {

nlohmann::ordered_json elementsJson(const CModel& model);
nlohmann::ordered_json branchStartsJson(const CModel& model);
nlohmann::ordered_json teesJson(const CModel& model);
nlohmann::ordered_json categoriesJson(const CModel& model);

} // namespace tv
