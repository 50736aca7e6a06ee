#pragma once
// Where the user's own files live.

#include <string>

namespace tv {

// $HOME, else the home folder of the user's account; empty when neither is known.
std::string homeFolder();

} // namespace tv
