#pragma once
// The two status-bar texts of the result displays: what is shown (mode and form
// name) and the display ratio of the shown form. UTF-8, in the text language.

#include <string>

class CResultBaseModel;

namespace tv {

// Empty when no deformed shape is shown.
std::string ResultStatusText(const CResultBaseModel& model);
// " D.Scale: --:--" when no shape is shown.
std::string ResultScaleText(const CResultBaseModel& model);

} // namespace tv
