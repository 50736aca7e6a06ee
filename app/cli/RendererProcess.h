#pragma once
// The batch tool draws no pictures itself: it would have to link OpenGL. The
// renderer, an executable built with the viewer, lies beside it and is run
// with the picture's options; its exit status and messages are passed on.

#include <iosfwd>
#include <string>
#include <vector>

namespace tv {

// Names the renderer to run instead of the one beside the batch tool.
inline constexpr const char* kRendererVariable = "TARVEXV_RENDERER";
// The renderer's file name beside the batch tool.
inline constexpr const char* kRendererName = "tarvexv-render";

// The renderer's path: the variable's value when it is set, else the
// renderer's name in the folder of the running executable.
std::string rendererPath();

// Runs the renderer with `args` (no shell is involved) and waits for it. What it
// writes to standard error is copied to `err`. Returns its exit status; 1, with
// the reason in `err`, when it is missing, cannot be started or was stopped by
// a signal. `program` is the name its messages begin with.
int runRenderer(const std::string& program, const std::vector<std::string>& args, std::ostream& err);

} // namespace tv
