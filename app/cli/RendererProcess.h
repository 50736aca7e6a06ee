#pragma once
// The batch tool draws no pictures itself: it would have to link OpenGL. The
// renderer, an executable built with the viewer, lies beside it (or in the
// helpers' folder of an installed tree) and is run with the picture's options;
// its exit status and messages are passed on.

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

namespace tv {

// Names the renderer to run instead of the one beside the batch tool.
inline constexpr const char* kRendererVariable = "TARVEXV_RENDERER";
// The renderer's file name.
inline constexpr const char* kRendererName = "tarvexv-render";
// How long a picture may take. The largest plants take seconds at the largest
// size; a renderer still running after this is taken to hang.
inline constexpr std::chrono::seconds kRendererTimeLimit{120};

// The renderer to run, always by an absolute path: a bare or relative name
// would be looked for from the current folder, where anyone may have left a
// program of that name. `variable` is the value of kRendererVariable (null or
// empty when unset); `self` the batch tool's own absolute path (empty when it
// cannot be read, with the reason in `selfError`). Without the variable the
// renderer is looked for in the helpers' folders of `self`
// (process/InstallLayout): beside it, then the installed helpers' folder.
// Empty, with the reason in `why`, when the variable holds a relative path or
// no renderer is found.
std::string findRenderer(const char* variable, const std::string& self, const std::string& selfError,
                         std::string& why);

// Runs the renderer with `args` (no shell is involved) and waits for it, at
// most `timeLimit`: a renderer still running then is killed. What it writes to
// standard error is copied to `err`. Returns its exit status; 1, with the
// reason in `err`, when it is not found, cannot be started, was stopped by a
// signal or ran out of time. `program` is the name its messages begin with.
int runRenderer(const std::string& program, const std::vector<std::string>& args, std::ostream& err,
                std::chrono::seconds timeLimit = kRendererTimeLimit);

} // namespace tv
