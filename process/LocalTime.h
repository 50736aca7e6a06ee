#pragma once
// The local time of a moment, without the shared buffer of std::localtime.

#include <ctime>

namespace tv {

std::tm localTime(std::time_t t);

} // namespace tv
