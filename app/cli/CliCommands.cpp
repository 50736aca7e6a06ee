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
#include "model/CModel.h"
#include "model/LoadFailureText.h"
#include "model/tables/ResultTableRows.h"
#include "text/TextLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>

namespace tv {
namespace {

const char kUsage[] =
    "usage: tarvexv-cli info FILE\n"
    "       tarvexv-cli dump FILE [--load-case N]\n"
    "       tarvexv-cli dxf FILE OUT.dxf\n"
    "       tarvexv-cli table FILE --kind stresses|displacements|accelerations [--load-case N]\n"
    "                   [--form NAME] [--precision minimum|medium|large|maximum] [--language en|ru]\n";

// Collects the load's messages instead of showing them; the caller prints them.
class SilentSink : public MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

// Loads FILE into `model` with the results of `loadCase`. On failure writes the
// reason to `err` and, when given, to `reason`; warnings of a load that stood
// go to `err` too.
bool loadModel(const std::string& path, CModel& model, std::ostream& err, std::int32_t loadCase = 1,
               std::string* reason = nullptr)
{
    auto fail = [&](const std::string& text) {
        err << "tarvexv-cli: " << text << "\n";
        if (reason)
            *reason = text;
        return false;
    };
    SilentSink sink;
    model.SetMessageSink(&sink);
    BinFile file;
    try {
        file = BinFile::open(path);
    } catch (const FileError& e) {
        model.SetMessageSink(nullptr);
        return fail(e.what());
    }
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
    err << kUsage << kRenderUsage;
    return 2;
}

// A load case number as the options give it: 1 to 2^31 - 1.
bool parseLoadCase(const std::string& text, std::int32_t& loadCase)
{
    long n = 0;
    if (!ParseWholeNumber(text, 1, 0x7fffffff, n))
        return false;
    loadCase = static_cast<std::int32_t>(n);
    return true;
}

int cmdInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2)
        return usage(err);
    CModel model;
    if (!loadModel(args[1], model, err))
        return 1;
    writeModelSummary(model, out);
    printSupportCounts(model, out);
    return 0;
}

int cmdDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2 && args.size() != 4)
        return usage(err);
    std::int32_t loadCase = 1;
    if (args.size() == 4) {
        if (args[2] != "--load-case" || !parseLoadCase(args[3], loadCase))
            return usage(err);
    }
    CModel model;
    std::string reason;
    bool ok = loadModel(args[1], model, err, loadCase, &reason);
    writeModelJson(model, ok, ok ? nullptr : &reason, out);
    out << "\n";
    return ok ? 0 : 1;
}

// The whole model as a DXF drawing with the default text and extradata sizes
// and the view height of a view fitted to the model. The output name is used
// as given (no extension is added).
int cmdDxf(const std::vector<std::string>& args, std::ostream&, std::ostream& err)
{
    if (args.size() != 3)
        return usage(err);
    CModel model;
    if (!loadModel(args[1], model, err))
        return 1;
    const double textSize = DefaultDxfTextSize(model);
    std::string why;
    if (!WriteDxfFile(model, args[2], textSize, DefaultDxfExtradataSize(textSize), FittedDxfViewHeight(model),
                      &why)) {
        err << "tarvexv-cli: " << args[2] << ": " << "Create DXF file - error. " << why << "\n";
        return 1;
    }
    return 0;
}

// One results table of one load case as CSV on `out`, as the viewer's results
// table fills it with no filter and no selection.
int cmdTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    static const std::map<std::string, TableTab> kinds = {
        {"stresses", TabStress}, {"displacements", TabDisplacements}, {"accelerations", TabAccelerations}};
    static const std::map<std::string, int> precisions = {
        {"minimum", 0}, {"medium", 1}, {"large", 2}, {"maximum", 3}};
    static const std::map<std::string, bool> languages = {{"en", false}, {"ru", true}};
    auto bad = [&err](const std::string& why) {
        err << "tarvexv-cli: table: " << why << "\n";
        return usage(err);
    };
    if (args.size() < 2)
        return usage(err);
    std::map<std::string, std::string> options;
    std::string why;
    if (!CollectCliOptions(args, 2, {"--kind", "--load-case", "--form", "--precision", "--language"}, options, why))
        return bad(why);
    const auto kind = kinds.find(options["--kind"]);
    if (kind == kinds.end())
        return bad("--kind must be stresses, displacements or accelerations");
    std::int32_t loadCase = 1;
    if (options.count("--load-case") && !parseLoadCase(options["--load-case"], loadCase))
        return bad("--load-case must be a number from 1");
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

    CModel model;
    if (!loadModel(args[1], model, err, loadCase))
        return 1;
    const TableTab tab = kind->second;
    const std::vector<FormListItem> forms = FormList(model, tab);
    if (forms.empty()) {
        err << "tarvexv-cli: " << args[1] << ": load case " << loadCase << " has no " << kind->first
            << " to show\n";
        return 1;
    }
    std::int32_t form = 0;
    if (options.count("--form")) {
        const std::string& name = options["--form"];
        form = -1;
        for (std::size_t k = 0; k < forms.size() && form < 0; ++k)
            if (forms[k].text == name)
                form = static_cast<std::int32_t>(k);
        if (form < 0) {
            err << "tarvexv-cli: " << args[1] << ": load case " << loadCase << " has no " << kind->first
                << " form \"" << name << "\"; its forms are:\n";
            for (const FormListItem& f : forms)
                err << "  " << f.text << "\n";
            return 2;
        }
    }
    const TableSource source{model, model.ElementAccess(),
                             [&model](std::int32_t i) { return model.ElementAccess().SelectionIsMitred(i); },
                             nullptr};
    TableContent table;
    switch (tab) {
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
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
        out << kRenderHelp;
        return 0;
    }
    RenderOptions options;
    std::string why;
    if (!ParseRenderOptions(rest, options, why)) {
        err << "tarvexv-cli: render: " << why << "\n";
        return usage(err);
    }
    const int status = runRenderer("tarvexv-cli", rest, err);
    if (status != 0)
        return status;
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
    if (args.empty())
        return usage(err);
    if (args[0] == "--help") {
        out << kUsage << kRenderUsage;
        return 0;
    }
    using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    static const std::map<std::string, Command> commands = {
        {"info", cmdInfo}, {"dump", cmdDump}, {"dxf", cmdDxf}, {"table", cmdTable}, {"render", cmdRender}};
    auto it = commands.find(args[0]);
    if (it == commands.end())
        return usage(err);
    return it->second(args, out, err);
}

} // namespace tv
