#pragma once
// The options of a picture of the view made without a window (`render`): what
// the batch tool checks before it hands them to the renderer, and what the
// renderer checks again once the results file is loaded.

#include <cstdint>
#include <string>
#include <vector>

class PlantResults;

namespace tv {

// What the picture shows, as the viewer's result commands choose it.
enum class RenderDisplay { Piping, Stresses, Displacements, Accelerations, Eigen };
// The drawing style: the solid model, the line model, the wireframe.
enum class RenderStyle { Solid, Lines, Wireframe };

struct RenderOptions {
    std::string resultsFile;
    std::string imageFile;
    std::int32_t loadCase = 1;
    RenderDisplay display = RenderDisplay::Piping;
    // The stress case or form as given after the colon: its name, or its number
    // from 1; empty for the first one.
    std::string item;
    int phi = 45;      // the viewer's isometric view
    int theta = 25;
    RenderStyle style = RenderStyle::Solid;
    int width = 1024;
    int height = 768;
    bool russian = false;
};

// The option list of `tarvexv-cli render`, one line per form.
extern const char kRenderUsage[];
// Everything `--help` tells about the picture options.
extern const char kRenderHelp[];

// `args`: FILE OUT and the options, in any order (what follows the command
// word). False with the reason in `why` for a missing or unknown option, a
// value out of its range, or a picture name without .png, .jpg or .jpeg.
bool ParseRenderOptions(const std::vector<std::string>& args, RenderOptions& options, std::string& why);

// The stress case or form the options name among those of the loaded load
// case, as its index from 0 (always 0 for the piping display). -1 when the
// load case has none of that name or number; then `why` says so and lists
// the ones it has.
int ResolveRenderItem(const PlantResults& results, const RenderOptions& options, std::string& why);

// The load case the options name was found in the file (load case 1, which
// the load reads, always counts); otherwise `why` lists the file's load cases.
bool LoadCaseFound(const PlantResults& results, const RenderOptions& options, std::string& why);

} // namespace tv
