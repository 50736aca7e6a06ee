/*
 * Fills a tm through localtime_s, which takes the tm first.
 */
#include "process/LocalTime.h"

namespace tv {

std::tm localTime(std::time_t t)
{
    std::tm tm{};
    localtime_s(&tm, &t);
    return tm;
}

} // namespace tv
