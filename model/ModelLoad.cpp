// The load driver: from an open results file to a built model.

#include "model/CModel.h"
#include "app/settings/TarvexVSetting.h"
#include "model/TextLanguage.h"
#include "resultsfile/ModelSections.h"

#include <cstring>
#include <memory>

namespace {

const tv::BiText kCannotBuild = {"Create Model - failed",
                                 "По прочитанным из файла данным модель не может быть построена."};
const tv::BiText kBuildFailed = {"Create Model - failed", "Ошибка построения модели."};

} // namespace

void CModel::ShowMessage(const std::string& text)
{
    lastMessage = text;
    if (messageSink)
        messageSink->showMessage(text, "TarvexV");
}

bool CModel::Load(tv::BinFile& file)
{
    lastFailure = LoadFailure::None;
    lastMessage.clear();
    lastFailureDetail.clear();
    lastWarning.clear();

    Clear();

    char magic[10] = {};
    file.read(magic, 8);
    if (std::strcmp(magic, "kTraxBin") != 0) {
        lastFailure = LoadFailure::NotResultsFile;
        return false;
    }
    ResetShift();
    supportResultsRead = false;
    char ignored[8];
    file.read(ignored, 8);

    // The symbol limit is copied from the settings once, on the first load.
    if (SymbolLimit() <= 0.0f)
        SetSymbolLimit(static_cast<float>(TarvexVSetting::Get().maxExtraDataSize));
    SetBreakSymbolLimit(static_cast<std::int32_t>(SymbolLimit()));

    // The tables live only for this load; every path below destroys them.
    auto tables = std::make_unique<BinFileTables>();
    tv::ModelPassResult pass = tv::ReadModelSections(*tables, file);
    if (!pass.ok) {
        lastFailure = LoadFailure::DamagedSection;
        lastFailureDetail = "section " + pass.section + ": " + pass.reason;
        return false;
    }

    const GeometryTables& g = tables->geometry;
    if (!g.hasLabels || g.entryCount <= 0 || !g.hasBranchList) {
        lastFailure = LoadFailure::NoModelData;
        ShowMessage(kCannotBuild.str());
        return false;
    }
    if (!BuildModel(*tables)) {
        lastFailure = LoadFailure::BuildFailed;
        ShowMessage(kBuildFailed.str());
        return false;
    }
    // The model stands without its results: a damaged result section leaves
    // the result sets empty and is reported as a warning.
    if (!ReadForms(file, 1))
        lastWarning = "results: " + LastResultsFailure();
    return true;
}
