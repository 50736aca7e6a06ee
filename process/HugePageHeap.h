#pragma once
// The heap of a starting program on huge pages. On a kernel that gives
// transparent huge pages only to memory that asks for them, every 4 KiB page
// of a freshly loaded model costs a page fault of its own; the C library's
// allocator asks for huge pages when its `glibc.malloc.hugetlb=1` tunable is
// set (and takes large blocks from its heap, where they get huge pages too,
// with `glibc.malloc.mmap_threshold`), which the library reads only as the
// program is loaded. A program that wants it therefore starts itself once
// more with the tunables set, before it does anything else.

#include <string_view>

namespace tv {

enum class HeapStart {
    Restart,     // start the program again with the tunable set
    Restarted,   // this is the second start: the variables have done their work
    Leave,       // nothing to do: the user set tunables, or the kernel decides
};

// The step for a program whose environment holds `tunables` (null when unset)
// and, after a restart, the program's own mark, on a kernel whose
// transparent_hugepage/enabled file reads `thpModes`. The mark, not the
// tunable, tells a second start: the loader may drop tunables it does not
// take, and a start that restarted again on not finding them would never end.
HeapStart HugePageHeapStep(const char* tunables, bool restartMark, std::string_view thpModes);

// Called first in main: restarts the program with the tunable when that pays
// (and returns only if the restart failed), or takes the variables back out of
// the environment after the restart, so that programs started from this one
// do not inherit the choice. `argv` is main's, ending with a null pointer.
void UseHugePageHeap(char** argv);

} // namespace tv
