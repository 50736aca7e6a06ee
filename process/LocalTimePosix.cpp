/*
 * Fills a tm through localtime_r, which writes to the caller's storage.
 */
#include "process/LocalTime.h"

namespace tv {

std::tm localTime(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace tv
