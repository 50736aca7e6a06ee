#include "process/HugePageHeap.h"

namespace tv {

HeapStart HugePageHeapStep(const char* tunables, bool restartMark, std::string_view thpModes)
{
    if (restartMark)
        return HeapStart::Restarted;
    if (tunables)
        return HeapStart::Leave;
    // The file lists the modes with the one in force in brackets. Under
    // "always" the kernel backs large areas with huge pages by itself, under
    // "never" not at all; a restart pays only under "madvise".
    return thpModes.find("[madvise]") != std::string_view::npos ? HeapStart::Restart : HeapStart::Leave;
}

} // namespace tv
