#pragma once
// The two status-bar texts of the result displays: what is shown (mode and form
// name) and the display ratio of the shown form. UTF-8, in the text language.

#include "display/ResultChoice.h"

#include <string>

class Plant;
class PlantResults;

namespace tv {

// The shown form of modes 1 to 4; empty in the other modes.
std::string ResultStatusText(const PlantResults& model, const ResultChoice& choice);
// The status pane in every mode: the shown form, the stress table of mode 5,
// or, without a deformed shape (modes 0 and 6), what the model is painted by.
std::string ModelStatusText(const Plant& model, const ResultChoice& choice);
// " D.Scale: --:--" when no shape is shown.
std::string ResultScaleText(const PlantResults& model, const ResultChoice& choice);

} // namespace tv
