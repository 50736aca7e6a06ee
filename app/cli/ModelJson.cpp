#include "app/cli/ModelJson.h"

#include "app/cli/JsonNumbers.h"
#include "model/LoadFailureText.h"

namespace tv {

using nlohmann::ordered_json;

nlohmann::ordered_json modelToJson(const CModel& model, bool loaded)
{
    ordered_json doc;
    doc["ok"] = loaded;
    const std::string& message = model.LastMessage();
    doc["message"] = message.empty() ? ordered_json(nullptr) : ordered_json(message);
    doc["elements"] = ordered_json::array();
    doc["branchStarts"] = ordered_json::array();
    doc["supports"] = ordered_json::array();
    doc["tees"] = ordered_json::array();
    doc["categories"] = ordered_json::array();
    doc["loadCases"] = ordered_json::array();
    doc["selectedLoadCase"] = -1;
    ordered_json empty = {{"forms", ordered_json::array()}};
    doc["results"] = {{"displacements", empty}, {"accelerations", empty}, {"eigen", empty},
                      {"complex", empty},       {"timeHistory", empty},   {"stressTables", ordered_json::array()},
                      {"breaks", ordered_json::array()}};
    return doc;
}

} // namespace tv
