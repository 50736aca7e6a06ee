#include "app/cli/CliCommands.h"

#include "app/cli/ModelJson.h"
#include "app/cli/ModelSummary.h"
#include "app/cli/SupportJson.h"
#include "export/dxf/DxfExport.h"
#include "model/CModel.h"
#include "model/LoadFailureText.h"
#include "text/TextLanguage.h"

#include <cstdlib>
#include <map>
#include <ostream>

namespace tv {
namespace {

const char kUsage[] =
    "usage: tarvexv-cli info FILE\n"
    "       tarvexv-cli dump FILE [--load-case N]\n"
    "       tarvexv-cli dxf FILE OUT.dxf\n";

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
    err << kUsage;
    return 2;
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
        if (args[2] != "--load-case")
            return usage(err);
        char* end = nullptr;
        long n = std::strtol(args[3].c_str(), &end, 10);
        if (args[3].empty() || *end != '\0' || n < 1 || n > 0x7fffffff)
            return usage(err);
        loadCase = static_cast<std::int32_t>(n);
    }
    CModel model;
    std::string reason;
    bool ok = loadModel(args[1], model, err, loadCase, &reason);
    nlohmann::ordered_json doc = modelToJson(model, ok);
    if (!ok)
        doc["failure"] = reason;
    out << doc.dump(1) << "\n";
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

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        return usage(err);
    using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    static const std::map<std::string, Command> commands = {{"info", cmdInfo}, {"dump", cmdDump}, {"dxf", cmdDxf}};
    auto it = commands.find(args[0]);
    if (it == commands.end())
        return usage(err);
    return it->second(args, out, err);
}

} // namespace tv
