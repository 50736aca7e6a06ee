#include "process/HugePageHeap.h"

namespace tv {

// Windows' allocator has no tunable that a restart could set: the program
// starts once.
void UseHugePageHeap(char**) {}

} // namespace tv
