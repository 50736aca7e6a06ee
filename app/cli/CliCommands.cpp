/*
 * Implements the batch tool's commands behind runCli. It answers --help and --version, finds the
 * command by its first argument and, unless --help follows, hands all arguments to that command's
 * function. Each command checks its options first, through ParseCliArguments or
 * ParseRenderOptions, so bad usage returns 2 before any file is read. Then loadModel reads the
 * results file into a Plant, and the command writes a summary, JSON, DXF, CSV or a rendered
 * picture. Load and write failures return 1, and errors go to `err`.
 */
#include "app/cli/CliCommands.h"

#include "app/cli/CliOptions.h"
#include "app/cli/ModelJson.h"
#include "app/cli/ModelSummary.h"
#include "app/cli/PictureFileCheck.h"
#include "app/cli/RenderOptions.h"
#include "app/cli/RendererProcess.h"
#include "app/cli/SupportJson.h"
#include "app/cli/TableCsv.h"
#include "export/dxf/DxfExport.h"
#include "model/Plant.h"
#include "model/LoadFailureText.h"
#include "model/tables/ResultTableRows.h"
#include "text/TextLanguage.h"

#include "TarvexVVersion.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <ostream>

namespace tv {
namespace {

// kRenderUsage is printed between kUsage and kUsageEnd, so the render line sits with the other
// commands.
const char kUsage[] =
    "usage: tarvexv-cli info FILE\n"
    "       tarvexv-cli dump FILE [-] [--load-case N]\n"
    "       tarvexv-cli dxf FILE OUT.dxf|-\n"
    "       tarvexv-cli table FILE [-] --kind stresses|displacements|accelerations [--load-case N]\n"
    "                   [--form NAME] [--precision minimum|medium|large|maximum] [--language en|ru]\n";

const char kUsageEnd[] =
    "       tarvexv-cli COMMAND --help | --help | --version\n"
    "Options go before or after the files, as --key value or --key=value.\n";

// Appended to the top-level help and to the help of each command except render.
const char kExitStatus[] =
    "\n"
    "Exit status: 0 done; 1 the results file could not be loaded or the output not\n"
    "written; 2 bad usage.\n";

const char kInfoHelp[] =
    "usage: tarvexv-cli info FILE\n"
    "\n"
    "Prints a summary of the results file: elements and supports by kind, tees,\n"
    "categories with their item counts, load cases, and the result sets of the\n"
    "first load case.\n";

const char kDumpHelp[] =
    "usage: tarvexv-cli dump FILE [-] [--load-case N]\n"
    "\n"
    "Writes the whole loaded model and the results of one load case as one JSON\n"
    "document to standard output (\"-\" may name it). A file that does not load\n"
    "still gives a document, with \"ok\": false and the reason.\n"
    "\n"
    "  --load-case N        the load case, from 1 (default 1)\n";

const char kDxfHelp[] =
    "usage: tarvexv-cli dxf FILE OUT.dxf|-\n"
    "\n"
    "Writes the DXF R12 drawing of the whole model with the default settings, as\n"
    "the viewer's DXF command does. OUT.dxf is replaced whole, and only once the\n"
    "drawing is complete; no extension is added. \"-\" writes the drawing to\n"
    "standard output.\n";

const char kTableHelp[] =
    "usage: tarvexv-cli table FILE [-] --kind KIND [options]\n"
    "\n"
    "Writes one results table of one load case as CSV to standard output (\"-\"\n"
    "may name it), as the viewer's results table shows it unfiltered.\n"
    "\n"
    "  --kind KIND          stresses, displacements or accelerations (needed)\n"
    "  --load-case N        the load case, from 1 (default 1)\n"
    "  --form NAME          the stress case or form by its name (default the first)\n"
    "  --precision P        minimum (default), medium, large or maximum\n"
    "  --language en|ru     the language of the headers (default en)\n";

// Collects the load's messages instead of showing them; the caller prints them.
class SilentSink : public MessageSink {
public:
    // Each message is dropped; failures and warnings are read back from the model afterwards,
    // through loadFailureText and LoadWarnings.
    void showMessage(const std::string&, const std::string&) override {}
};

// Loads FILE into `model` with the results of `loadCase`. On failure writes the
// reason to `err` and, when given, to `reason`; warnings of a load that stood
// go to `err` too.
bool loadModel(const std::string& path, Plant& model, std::ostream& err, std::int32_t loadCase = 1,
               std::string* reason = nullptr)
{
    // Writes the reason and returns false, so each failure below is a single return of fail.
    auto fail = [&](const std::string& text) {
        err << "tarvexv-cli: " << text << "\n";
        if (reason)
            *reason = text;
        return false;
    };
    SilentSink sink;
    // The sink is unset on every path out, since it lives on this stack frame and the model
    // outlives the call.
    model.SetMessageSink(&sink);
    BinFile file;
    try {
        file = BinFile::open(path);
    } catch (const FileError& e) {
        model.SetMessageSink(nullptr);
        return fail(e.what());
    }
    // Load is given the open file, which ReadForms below reads again for another load case.
    bool ok = model.Load(file);
    model.SetMessageSink(nullptr);
    if (!ok)
        return fail(path + ": " + loadFailureText(model));
    for (const std::string& warning : model.LoadWarnings())
        err << "tarvexv-cli: " << path << ": warning: " << warning << "\n";
    // The load read load case 1; another one is reread as picking it in the viewer does.
    if (loadCase != 1 && !model.ReadForms(file, loadCase))
        return fail(path + ": " +
                    BiText{"The results file is damaged: ", "Файл результатов повреждён: "}.str() + "results: " +
                    model.LastResultsFailure());
    return true;
}

int usage(std::ostream& err)
{
    // Returns 2, the bad-usage status, so callers can return usage(err) directly.
    err << kUsage << kRenderUsage << kUsageEnd;
    return 2;
}

// A usage error of one command: the reason, then the usage.
int badUsage(const char* command, const std::string& why, std::ostream& err)
{
    err << "tarvexv-cli: " << command << ": " << why << "\n";
    return usage(err);
}

// Splits a command's arguments (args[0] is the command) into `parsed`; false,
// with the usage on `err`, when the options or the number of files are wrong.
bool parseCommand(const std::vector<std::string>& args, const std::set<std::string>& known, std::size_t minFiles,
                  std::size_t maxFiles, CliArguments& parsed, std::ostream& err)
{
    std::string why;
    // Option parsing starts at index 1, skipping the command name in args[0].
    if (!ParseCliArguments(args, 1, known, parsed, why)) {
        badUsage(args[0].c_str(), why, err);
        return false;
    }
    if (parsed.files.size() < minFiles) {
        // The message is picked by minFiles: info, dump and table need one file and dxf two, so
        // dxf with only a results file asks for a results file and an output.
        badUsage(args[0].c_str(), minFiles == 1 ? "a results file is needed" : "a results file and an output are needed",
                 err);
        return false;
    }
    if (parsed.files.size() > maxFiles) {
        // Names the first surplus argument, e.g. a third file given to dxf.
        badUsage(args[0].c_str(), "unexpected argument " + parsed.files[maxFiles], err);
        return false;
    }
    return true;
}

// The optional output of a command that writes to standard output only.
bool standardOutputOnly(const CliArguments& parsed, const char* command, std::ostream& err)
{
    // A second file is optional for dump and table and, when given, only "-" is taken.
    if (parsed.files.size() < 2 || parsed.files[1] == "-")
        return true;
    badUsage(command, "writes to standard output only (\"-\"), not to " + parsed.files[1], err);
    return false;
}

// A load case number as the options give it: 1 to 2^31 - 1.
bool parseLoadCase(const std::string& text, std::int32_t& loadCase)
{
    long n = 0;
    // The bounds 1 to 0x7fffffff keep the value within std::int32_t before the cast, and "0" or
    // "-2" are refused.
    if (!ParseWholeNumber(text, 1, 0x7fffffff, n))
        return false;
    loadCase = static_cast<std::int32_t>(n);
    return true;
}

int cmdInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CliArguments parsed;
    // info knows no options, so any --key is a usage error, and it takes exactly one file.
    if (!parseCommand(args, {}, 1, 1, parsed, err))
        return 2;
    Plant model;
    if (!loadModel(parsed.files[0], model, err))
        return 1;
    writeModelSummary(model, out);
    printSupportCounts(model, out);
    return 0;
}

int cmdDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CliArguments parsed;
    if (!parseCommand(args, {"--load-case"}, 1, 2, parsed, err) || !standardOutputOnly(parsed, "dump", err))
        return 2;
    std::int32_t loadCase = 1;
    // The option map holds only keys that were given, so without --load-case the default 1 stays.
    if (parsed.options.count("--load-case") && !parseLoadCase(parsed.options["--load-case"], loadCase))
        return badUsage("dump", "--load-case must be a number from 1", err);
    Plant model;
    std::string reason;
    // On failure the reason is kept so the JSON below can carry it; the model is written either
    // way.
    bool ok = loadModel(parsed.files[0], model, err, loadCase, &reason);
    writeModelJson(model, ok, ok ? nullptr : &reason, out);
    out << "\n";
    // The document is written even for a file that failed to load, but the status still reports 1.
    return ok ? 0 : 1;
}

// The whole model as a DXF drawing with the default text and extradata sizes
// and the view height of a view fitted to the model. The output name is used
// as given (no extension is added); "-" is standard output, where the drawing
// goes as it is written, since there is no file to replace.
int cmdDxf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CliArguments parsed;
    if (!parseCommand(args, {}, 2, 2, parsed, err))
        return 2;
    const std::string& output = parsed.files[1];
    Plant model;
    if (!loadModel(parsed.files[0], model, err))
        return 1;
    // The text size is derived from the model and the extradata size from that text size.
    const double textSize = DefaultDxfTextSize(model);
    const double extradataSize = DefaultDxfExtradataSize(textSize);
    std::string why;
    // On "-" the drawing goes straight to `out`; otherwise WriteDxfFile gets the model and the
    // output name.
    const bool written = output == "-"
                             ? WriteDxf(DxfSceneOf(model), out, textSize, extradataSize, FittedDxfViewHeight(model), &why)
                             : WriteDxfFile(model, output, textSize, extradataSize, FittedDxfViewHeight(model), &why);
    if (!written) {
        err << "tarvexv-cli: " << (output == "-" ? "standard output" : output) << ": "
            << "Create DXF file - error. " << why << "\n";
        return 1;
    }
    return 0;
}

// One results table of one load case as CSV on `out`, as the viewer's results
// table fills it with no filter and no selection.
int cmdTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // The three maps turn option words into the values the table builders take, e.g. --precision
    // large gives 2 and --language ru gives russian = true.
    static const std::map<std::string, TableTab> kinds = {
        {"stresses", TabStress}, {"displacements", TabDisplacements}, {"accelerations", TabAccelerations}};
    static const std::map<std::string, int> precisions = {
        {"minimum", 0}, {"medium", 1}, {"large", 2}, {"maximum", 3}};
    static const std::map<std::string, bool> languages = {{"en", false}, {"ru", true}};
    auto bad = [&err](const std::string& why) { return badUsage("table", why, err); };
    CliArguments parsed;
    if (!parseCommand(args, {"--kind", "--load-case", "--form", "--precision", "--language"}, 1, 2, parsed, err) ||
        !standardOutputOnly(parsed, "table", err))
        return 2;
    std::map<std::string, std::string>& options = parsed.options;
    const std::string& file = parsed.files[0];
    // operator[] inserts an empty value when --kind is absent, which no kind matches, so a missing
    // --kind gets the same message as a wrong one.
    const auto kind = kinds.find(options["--kind"]);
    if (kind == kinds.end())
        return bad("--kind must be stresses, displacements or accelerations");
    std::int32_t loadCase = 1;
    if (options.count("--load-case") && !parseLoadCase(options["--load-case"], loadCase))
        return bad("--load-case must be a number from 1");
    // Without --precision the table uses 0 (minimum), and without --language English headers.
    int precision = 0;
    if (options.count("--precision")) {
        const auto p = precisions.find(options["--precision"]);
        if (p == precisions.end())
            return bad("--precision must be minimum, medium, large or maximum");
        precision = p->second;
    }
    bool russian = false;
    if (options.count("--language")) {
        const auto l = languages.find(options["--language"]);
        if (l == languages.end())
            return bad("--language must be en or ru");
        russian = l->second;
    }

    // Every option is checked before the file is loaded, so usage errors need no readable file.
    Plant model;
    if (!loadModel(file, model, err, loadCase))
        return 1;
    const TableTab tab = kind->second;
    const std::vector<FormListItem> forms = FormList(model, tab);
    // A load case without forms of this kind exits 1, as a data failure, not as bad usage.
    if (forms.empty()) {
        err << "tarvexv-cli: " << file << ": load case " << loadCase << " has no " << kind->first
            << " to show\n";
        return 1;
    }
    std::int32_t form = 0;
    if (options.count("--form")) {
        const std::string& name = options["--form"];
        form = -1;
        // The first form whose text equals the name wins, and the loop stops once form is set.
        for (std::size_t k = 0; k < forms.size() && form < 0; ++k)
            if (forms[k].text == name)
                form = static_cast<std::int32_t>(k);
        if (form < 0) {
            err << "tarvexv-cli: " << file << ": load case " << loadCase << " has no " << kind->first
                << " form \"" << name << "\"; its forms are:\n";
            for (const FormListItem& f : forms)
                err << "  " << f.text << "\n";
            // An unknown form name counts as bad usage (2), after the names that would work are
            // listed.
            return 2;
        }
    }
    // The mitred-selection query goes through the model's element access for each element index,
    // and the fourth value is nullptr.
    const TableSource source{model, model.ElementAccess(),
                             [&model](std::int32_t i) { return model.ElementAccess().SelectionIsMitred(i); },
                             nullptr};
    TableContent table;
    switch (tab) {
    // Stresses get default TableFilters and the other two tables false as their fourth argument,
    // for the unfiltered table the help describes.
    case TabStress: table = BuildStressTable(source, form, precision, TableFilters{}, russian); break;
    case TabDisplacements: table = BuildDisplacementTable(source, form, precision, false, russian); break;
    case TabAccelerations: table = BuildAccelerationTable(source, form, precision, false, russian); break;
    }
    writeTableCsv(table, out);
    return 0;
}

// A picture of the view, drawn by the renderer beside the batch tool. The
// options are checked here first, so that usage errors and --help need no
// renderer; what needs the loaded file is checked by the renderer, and the
// picture it reports written is checked here again.
int cmdRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // The render options are parsed without the command name, and the same list is passed on to
    // the renderer.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    RenderOptions options;
    std::string why;
    if (!ParseRenderOptions(rest, options, why)) {
        err << "tarvexv-cli: render: " << why << "\n";
        return usage(err);
    }
    // A nonzero renderer status is returned as it is.
    const int status = runRenderer("tarvexv-cli", rest, err);
    if (status != 0)
        return status;
    // The picture is checked only after the renderer reports success.
    if (!pictureFileWhole(options.imageFile, why)) {
        err << "tarvexv-cli: " << options.imageFile << ": the picture renderer reported the picture written, but "
            << why << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // No arguments at all is bad usage, status 2.
    if (args.empty())
        return usage(err);
    // This holds only for the first argument; after a command name, --help is left to AsksForHelp
    // below.
    if (args[0] == "--help" || args[0] == "-h") {
        out << kUsage << kRenderUsage << kUsageEnd
            << "\nCommands: info, dump, dxf, table, render; tarvexv-cli COMMAND --help tells more." << kExitStatus;
        return 0;
    }
    if (args[0] == "--version") {
        out << "tarvexv-cli " << kVersion << "\n";
        return 0;
    }
    using Run = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    struct Command {
        Run run;
        const char* help;
        bool exitStatusInHelp;
    };
    // Render's help carries no exit-status text, unlike the four others.
    static const std::map<std::string, Command> commands = {{"info", {cmdInfo, kInfoHelp, true}},
                                                            {"dump", {cmdDump, kDumpHelp, true}},
                                                            {"dxf", {cmdDxf, kDxfHelp, true}},
                                                            {"table", {cmdTable, kTableHelp, true}},
                                                            {"render", {cmdRender, kRenderHelp, false}}};
    auto it = commands.find(args[0]);
    if (it == commands.end()) {
        // A first argument starting with '-' is reported as an option and anything else as a
        // command; both end with the usage and status 2.
        if (!args[0].empty() && args[0][0] == '-')
            err << "tarvexv-cli: unknown option " << args[0] << "\n";
        else
            err << "tarvexv-cli: unknown command " << args[0] << "\n";
        return usage(err);
    }
    // --help anywhere after the command, whatever else is there.
    if (AsksForHelp(args, 1)) {
        // Help wins even over bad options: table --kind x --help prints the table help and returns
        // 0.
        out << it->second.help << (it->second.exitStatusInHelp ? kExitStatus : "");
        return 0;
    }
    // The command gets the full list, its own name included, and parses from index 1.
    return it->second.run(args, out, err);
}

} // namespace tv
