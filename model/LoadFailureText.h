#pragma once
// The words for a failed load, for the viewer's status line and the batch tool.

#include "model/Plant.h"

#include <string>

namespace tv {

// Empty when the last load did not fail. For the failures that show a message
// box this is that message; for the silent ones a plain description.
std::string loadFailureText(const Plant& model);

} // namespace tv
