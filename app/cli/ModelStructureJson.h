#pragma once
// The element list, branch starts, tees and categories of the JSON dump.

#include "model/Plant.h"

#include <nlohmann/json.hpp>

namespace tv {

// Element i of the element list (0 <= i < the element count).
nlohmann::ordered_json elementJson(const Plant& model, std::int32_t i);
nlohmann::ordered_json branchStartsJson(const Plant& model);
nlohmann::ordered_json teesJson(const Plant& model);
nlohmann::ordered_json categoriesJson(const Plant& model);

} // namespace tv
