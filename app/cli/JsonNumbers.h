#pragma once
// Numbers for the JSON dump: a float32 is printed with the fewest digits that
// read back to the same float32 (never more than %.9g).

#include <cstdio>
#include <cstdlib>

namespace tv {

inline double jsonFloat(float f)
{
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f)
            break;
    }
    return std::strtod(buf, nullptr);
}

} // namespace tv
