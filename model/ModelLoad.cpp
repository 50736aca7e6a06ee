// The load driver: from an open results file to a built model.

#include "model/Plant.h"
#include "text/TextLanguage.h"
#include "resultsfile/ModelSections.h"

#include <cstring>
#include <memory>

namespace {

const tv::BiText kCannotBuild = {"Create Model - failed",
                                 "По прочитанным из файла данным модель не может быть построена."};
const tv::BiText kBuildFailed = {"Create Model - failed", "Ошибка построения модели."};

} // namespace

void Plant::ShowMessage(const std::string& text)
{
    lastMessage = text;
    if (messageSink)
        messageSink->showMessage(text, "TarvexV");
}

void Plant::ClearAfterFailedBuild()
{
    // Nothing of a half-built model is kept: every consumer may rely on a model
    // with elements being whole.
    Clear();
    ClearResultSets();
}

std::string Plant::LastWarning() const
{
    std::string text;
    for (const std::string& w : lastWarnings)
        text += (text.empty() ? "" : "\n") + w;
    return text;
}

namespace {

std::string cutWarning(const tv::SectionCut& cut, std::int64_t fileLength)
{
    const tv::BiText ends = {"The results file is incomplete: it ends inside section ",
                             "Файл результатов неполон: он обрывается внутри раздела "};
    const tv::BiText header = {"The results file is incomplete: it ends inside the header of a section at byte ",
                               "Файл результатов неполон: он обрывается в заголовке раздела на байте "};
    const tv::BiText stops = {"The sections of the results file stop at section ",
                              "Разделы файла результатов обрываются на разделе "};
    const tv::BiText rest = {". What follows it in the file was not read: the model and its results may be incomplete.",
                             ". Дальнейшее содержимое файла не прочитано: модель и результаты могут быть неполными."};
    std::string text;
    if (cut.declared < 0 || cut.section.empty()) {
        text = header.str() + std::to_string(cut.offset);
    } else if (cut.declared > cut.present) {
        text = ends.str() + "\"" + cut.section + "\" (" + std::to_string(cut.present) + " / " +
               std::to_string(cut.declared) + tv::BiText{" bytes", " байт"}.str() + ")";
    } else {
        text = stops.str() + "\"" + cut.section + "\" (" + tv::BiText{"byte ", "байт "}.str() +
               std::to_string(cut.offset) + tv::BiText{" of ", " из "}.str() + std::to_string(fileLength) + ")";
    }
    return text + rest.str();
}

} // namespace

bool Plant::Load(tv::BinFile& file, const ModelLoadOptions& options)
{
    lastFailure = LoadFailure::None;
    lastMessage.clear();
    lastFailureDetail.clear();
    lastWarnings.clear();

    // A file that cannot give a model leaves the loaded one as it was: the magic,
    // the model pass and the model-data check come before anything is cleared.
    char magic[10] = {};
    file.read(magic, 8);
    if (std::strcmp(magic, "kTraxBin") != 0) {
        lastFailure = LoadFailure::NotResultsFile;
        return false;
    }
    char ignored[8];
    file.read(ignored, 8);

    // The model pass takes about a third of a load, the build the rest.
    tv::LoadProgress progress(options.progress);
    progress.Reach(0);
    // The tables live only for this load; every path below destroys them.
    auto tables = std::make_unique<BinFileTables>();
    tv::ModelPassResult pass = tv::ReadModelSections(*tables, file);
    progress.Reach(30);
    if (!pass.ok) {
        lastFailure = LoadFailure::DamagedSection;
        lastFailureDetail = "section " + pass.section + ": " + pass.reason;
        return false;
    }
    if (const GeometryTables& g = tables->geometry; !g.hasLabels || g.entryCount <= 0 || !g.hasBranchList) {
        lastFailure = LoadFailure::NoModelData;
        ShowMessage(kCannotBuild.str());
        return false;
    }

    Clear();
    ResetShift();
    supportResultsRead = false;
    if (SymbolLimit() <= 0.0f)
        SetSymbolLimit(static_cast<float>(options.symbolLimit));
    SetBreakSymbolLimit(static_cast<std::int32_t>(SymbolLimit()));

    if (!BuildModel(*tables, &progress)) {
        ClearAfterFailedBuild();
        lastFailure = LoadFailure::BuildFailed;
        ShowMessage(kBuildFailed.str());
        return false;
    }
    // The results are read from the file alone; the memory of the tables goes
    // to them instead of fresh memory.
    tables.reset();
    if (pass.cut)
        lastWarnings.push_back(cutWarning(*pass.cut, file.length()));
    // The model stands without its results: a damaged result section leaves
    // the result sets empty and is reported as a warning.
    progress.Reach(95);
    const bool formsRead = ReadForms(file, 1);
    progress.Reach(100);
    if (!formsRead)
        lastWarnings.push_back(tv::BiText{"The results could not be read: ", "Результаты не прочитаны: "}.str() +
                               LastResultsFailure());
    else if (LoadCases().empty())
        // The load-case list comes after the model sections: a file cut at a
        // section boundary before it looks whole but has no results at all.
        lastWarnings.push_back(tv::BiText{"The results file holds no load cases, so no results can be shown; the "
                                          "file may be incomplete.",
                                          "В файле результатов нет нагружений, поэтому результаты не могут быть "
                                          "показаны; возможно, файл неполон."}
                                   .str());
    return true;
}
