#pragma once
// Raw tables of the support and load sections, as the readers fill them.

#include <cstdint>
#include <vector>

struct SupportTables {
};
