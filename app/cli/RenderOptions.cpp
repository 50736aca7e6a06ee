/*
 * Parses the render command's arguments into RenderOptions and checks the chosen load case and
 * item against the loaded results. ParseRenderOptions runs first, with no file loaded. After
 * loading, LoadCaseFound checks the load case and ResolveRenderItem turns the --display item text
 * into an index. When either fails, it fills why with the names the file does hold. kRenderUsage
 * and kRenderHelp hold the usage and help texts.
 */
#include "app/cli/RenderOptions.h"

#include "app/cli/CliOptions.h"
#include "model/PlantResults.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace tv {

// The usage lines start indented, so that they line up under a usage heading printed before them.
const char kRenderUsage[] =
    "       tarvexv-cli render FILE OUT.png|OUT.jpg [--load-case N]\n"
    "                   [--display piping|stresses:CASE|displacements:FORM|accelerations:FORM|eigen:FORM]\n"
    "                   [--view iso|front|back|left|right|top|bottom|PHI,THETA] [--style solid|lines|wireframe]\n"
    "                   [--size WxH] [--language en|ru]\n";

const char kRenderHelp[] =
    "usage: tarvexv-cli render FILE OUT.png|OUT.jpg [options]\n"
    "\n"
    "Draws the picture the viewer shows for the choice below, with its legends\n"
    "and status texts, into a PNG or JPEG file (replaced whole). Needs no display.\n"
    "\n"
    "  --load-case N        the load case, from 1 (default 1)\n"
    "  --display WHAT       piping (default): the model painted as the viewer opens it\n"
    "                       stresses[:CASE]   the stress display of a stress case\n"
    "                       displacements[:FORM], accelerations[:FORM], eigen[:FORM]\n"
    "                                         the deformed shape of a form\n"
    "                       CASE and FORM are a name as the load case holds it or a\n"
    "                       number from 1; without them the first one is shown\n"
    "  --view DIRECTION     iso (default; Phi 45, Theta 25), front (the viewer's Y view),\n"
    "                       back, left, right (X view), top (Z view), bottom, or\n"
    "                       PHI,THETA in whole degrees (PHI 0..359, THETA -90..90)\n"
    "  --style STYLE        solid (default), lines (the line model) or wireframe\n"
    "  --size WxH           the picture's size in pixels, 16..8192 each (default 1024x768)\n"
    "  --language en|ru     the language of the legends and status texts (default en)\n"
    "\n"
    "Exit status: 0 written; 1 the results file could not be loaded, the picture not\n"
    "drawn or not written; 2 bad usage (also a load case, stress case or form the\n"
    "file does not have: the ones it has are listed).\n";

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The text before the first colon picks the display, and everything after that colon becomes the
// item. For example, "eigen:2" gives Eigen with item "2", and "stresses" gives Stresses with an
// empty item. "piping" with any colon, "piping:" included, is refused after the fields have been
// set.
bool parseDisplay(const std::string& text, RenderOptions& options)
{
    static const std::map<std::string, RenderDisplay> kinds = {{"piping", RenderDisplay::Piping},
                                                               {"stresses", RenderDisplay::Stresses},
                                                               {"displacements", RenderDisplay::Displacements},
                                                               {"accelerations", RenderDisplay::Accelerations},
                                                               {"eigen", RenderDisplay::Eigen}};
    const std::size_t colon = text.find(':');
    const auto kind = kinds.find(text.substr(0, colon));
    if (kind == kinds.end())
        return false;
    options.display = kind->second;
    options.item = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    // The piping display has no cases to choose from.
    return !(kind->second == RenderDisplay::Piping && colon != std::string::npos);
}

bool parseView(const std::string& text, RenderOptions& options)
{
    // The viewer's fixed views are X (90, 0), Y (180, 0), Z (180, 90) and the
    // isometric one; the model's Z axis points up.
    static const std::map<std::string, std::pair<int, int>> named = {
        {"iso", {45, 25}},  {"front", {180, 0}}, {"back", {0, 0}},      {"left", {270, 0}},
        {"right", {90, 0}}, {"top", {180, 90}},  {"bottom", {180, -90}}};
    if (const auto it = named.find(text); it != named.end()) {
        options.phi = it->second.first;
        options.theta = it->second.second;
        return true;
    }
    // A view not in the table must be PHI,THETA: "30,-15" gives phi 30 and theta -15, while
    // "360,0" or "30" is refused.
    const std::size_t comma = text.find(',');
    long phi = 0, theta = 0;
    if (comma == std::string::npos || !ParseWholeNumber(text.substr(0, comma), 0, 359, phi) ||
        !ParseWholeNumber(text.substr(comma + 1), -90, 90, theta))
        return false;
    options.phi = static_cast<int>(phi);
    options.theta = static_cast<int>(theta);
    return true;
}

bool parseSize(const std::string& text, RenderOptions& options)
{
    // Either x or X separates the two numbers: "800x600" gives 800 by 600, while "8x600" fails the
    // minimum of 16.
    const std::size_t x = text.find_first_of("xX");
    long w = 0, h = 0;
    if (x == std::string::npos || !ParseWholeNumber(text.substr(0, x), 16, 8192, w) ||
        !ParseWholeNumber(text.substr(x + 1), 16, 8192, h))
        return false;
    options.width = static_cast<int>(w);
    options.height = static_cast<int>(h);
    return true;
}

bool pictureName(const std::string& path)
{
    // The extension is what follows the last dot, and only when that dot comes after the last '/'.
    // "out.d/pic" and "pic." are refused. Case is ignored, so "A.PNG" passes.
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == path.size())
        return false;
    const std::string ext = lower(path.substr(dot + 1));
    return ext == "png" || ext == "jpg" || ext == "jpeg";
}

// The names of the cases or forms the display chooses from.
std::vector<std::string> itemNames(const PlantResults& results, RenderDisplay display)
{
    std::vector<std::string> names;
    // A set without forms adds no names, which makes the caller report that there is nothing to
    // choose.
    auto forms = [&names](const VectorForms& set) {
        if (set.HasForms())
            for (const VectorForm& f : set.forms)
                names.push_back(f.name);
    };
    switch (display) {
    case RenderDisplay::Piping: break;
    case RenderDisplay::Stresses:
        for (const StressTable& t : results.StressTables())
            names.push_back(t.title);
        break;
    case RenderDisplay::Displacements: forms(results.Displacements()); break;
    case RenderDisplay::Accelerations: forms(results.Accelerations()); break;
    case RenderDisplay::Eigen: forms(results.Eigen()); break;
    }
    return names;
}

const char* itemKind(RenderDisplay display)
{
    switch (display) {
    case RenderDisplay::Stresses: return "stress case";
    case RenderDisplay::Displacements: return "displacement form";
    case RenderDisplay::Accelerations: return "acceleration form";
    case RenderDisplay::Eigen: return "eigen form";
    case RenderDisplay::Piping: break;
    }
    // Piping gets an empty kind; ResolveRenderItem returns for piping before it uses the kind.
    return "";
}

} // namespace

bool ParseRenderOptions(const std::vector<std::string>& args, RenderOptions& options, std::string& why)
{
    // Resetting to the defaults first keeps nothing from an earlier call or a half-parsed one.
    options = RenderOptions();
    CliArguments parsed;
    // Options may stand anywhere among the arguments; ParseCliArguments refuses unknown or
    // repeated ones.
    if (!ParseCliArguments(args, 0,
                           {"--load-case", "--display", "--view", "--style", "--size", "--language"}, parsed, why))
        return false;
    // Exactly two files are taken, the results file first and the picture name second.
    if (parsed.files.size() != 2) {
        why = parsed.files.size() < 2 ? "a results file and a picture name are needed"
                                      : "unexpected argument " + parsed.files[2];
        return false;
    }
    options.resultsFile = parsed.files[0];
    options.imageFile = parsed.files[1];
    if (!pictureName(options.imageFile)) {
        why = "the picture's name must end in .png, .jpg or .jpeg: " + options.imageFile;
        return false;
    }
    const std::map<std::string, std::string>& given = parsed.options;
    // The options are handled in the map's key order, not the order given, so with two bad options
    // the reason names the first by key.
    for (const auto& [key, value] : given) {
        long number = 0;
        bool ok = true;
        if (key == "--load-case") {
            // The range 1 to 0x7fffffff keeps the value within int32_t for the cast.
            ok = ParseWholeNumber(value, 1, 0x7fffffff, number);
            options.loadCase = static_cast<std::int32_t>(number);
            if (!ok)
                why = "--load-case must be a number from 1, not " + value;
        } else if (key == "--display") {
            ok = parseDisplay(value, options);
            if (!ok)
                why = "unknown display \"" + value +
                      "\"; --display takes piping, stresses[:CASE], displacements[:FORM], accelerations[:FORM] or "
                      "eigen[:FORM]";
        } else if (key == "--view") {
            ok = parseView(value, options);
            if (!ok)
                why = "bad view \"" + value +
                      "\"; --view takes iso, front, back, left, right, top, bottom or PHI,THETA in whole degrees "
                      "(PHI 0..359, THETA -90..90)";
        } else if (key == "--style") {
            static const std::map<std::string, RenderStyle> styles = {
                {"solid", RenderStyle::Solid}, {"lines", RenderStyle::Lines}, {"wireframe", RenderStyle::Wireframe}};
            const auto it = styles.find(value);
            ok = it != styles.end();
            if (ok)
                options.style = it->second;
            else
                why = "bad style \"" + value + "\"; --style takes solid, lines or wireframe";
        } else if (key == "--size") {
            ok = parseSize(value, options);
            if (!ok)
                why = "bad size \"" + value + "\"; --size takes WxH, each from 16 to 8192 pixels";
        } else {
            // The last branch handles --language, the only known key left.
            ok = value == "en" || value == "ru";
            options.russian = value == "ru";
            if (!ok)
                why = "--language must be en or ru, not " + value;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Returns the 0-based index of the case or form. It returns 0 for piping or when no item is given,
// and -1 with why filled on failure.
int ResolveRenderItem(const PlantResults& results, const RenderOptions& options, std::string& why)
{
    if (options.display == RenderDisplay::Piping)
        return 0;
    const std::vector<std::string> names = itemNames(results, options.display);
    const std::string kind = itemKind(options.display);
    // An empty list fails even when no item was given, so a display of results with nothing to
    // show is refused here.
    if (names.empty()) {
        why = "load case " + std::to_string(options.loadCase) + " has no " + kind + "s";
        return -1;
    }
    if (options.item.empty())
        return 0;
    // A name wins over a number, so a case named "2" is found by its name.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == options.item)
            return static_cast<int>(k);
    long number = 0;
    // For example, item "3" with four names, none of them "3", gives index 2; "5" or "0" fails.
    if (ParseWholeNumber(options.item, 1, static_cast<long>(names.size()), number))
        return static_cast<int>(number - 1);
    why = "load case " + std::to_string(options.loadCase) + " has no " + kind + " \"" + options.item +
          "\"; its " + kind + "s are:\n";
    // The failure lists each name with its number from 1. pop_back then drops the last line break.
    for (std::size_t k = 0; k < names.size(); ++k)
        why += "  " + std::to_string(k + 1) + "  " + names[k] + "\n";
    why.pop_back();
    return -1;
}

bool LoadCaseFound(const PlantResults& results, const RenderOptions& options, std::string& why)
{
    // Load case 1 is the one the load reads; a file without results has none,
    // and its model is still drawn (a display of results then finds nothing to show).
    if (options.loadCase == 1 || results.SelectedLoadCase() == options.loadCase)
        return true;
    why = "the file has no load case " + std::to_string(options.loadCase) + "; its load cases are:\n";
    for (const std::string& name : results.LoadCases())
        why += "  " + name + "\n";
    // An empty list still gives one line, "(none)", so the pop_back below removes a line break
    // rather than part of the heading.
    if (results.LoadCases().empty())
        why += "  (none)\n";
    why.pop_back();
    return false;
}

} // namespace tv
