#pragma once
// The loaded piping model: a member object of the document, reused for every file.

#include "model/PlantCategories.h"
#include "model/LabelIndex.h"
#include "model/LoadProgress.h"
#include "text/MessageSink.h"
#include "model/ModelElementAccess.h"
#include "model/SearchMarkersBase.h"
#include "model/ShiftingObject.h"
#include "resultsfile/BinFile.h"
#include "resultsfile/BinFileTables.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Why the last load failed; the viewer and the batch tool word it for the user.
enum class LoadFailure {
    None,
    NotResultsFile,   // the magic is not "kTraxBin"
    DamagedSection,   // a known section could not be read
    NoModelData,      // no node labels, no elements or no element types
    BuildFailed,      // the model could not be built from the tables
};

// What a load takes from the user's settings.
struct ModelLoadOptions {
    // The largest size of support and load symbols ("DMAX"). A model takes it
    // on its first load only; later loads keep the limit it has.
    std::int32_t symbolLimit = 400;
    // Hears how far the load has come, in percent (may be empty). It is called
    // while the model is being rebuilt, so it must not touch the model.
    tv::LoadProgress::Listener progress;
};

class Plant : public PlantCategories, public SearchMarkersBase, public ShiftingObject {
public:
    Plant() = default;
    Plant(const Plant&) = delete;
    Plant& operator=(const Plant&) = delete;

    // Reads a results file and builds the model from it. The file must be at its
    // start. True when the model was built (results may still be missing).
    bool Load(tv::BinFile& file, const ModelLoadOptions& options = {});
    // Destroys elements, supports and categories.
    void Clear();
    // Builds everything from filled tables; false when the model cannot be built.
    // `progress` hears the walk over the elements and the phases after it.
    bool BuildModel(BinFileTables& tables, tv::LoadProgress* progress = nullptr);

    // The first element whose label equals `label` (up to 8 characters); -1 when none.
    std::int32_t FindElementByLabel(std::string_view label) const;
    // Every element with that label, in element order; empty (false) when none.
    using LabelMatches = LabelIndex::Matches;
    LabelMatches ElementsWithLabel(std::string_view label) const;
    // Adds element i and every other element at the same node (labels compared
    // in upper case) to the search markers.
    void AddSearchMarker(std::int32_t i);
    const std::vector<std::int32_t>& SearchMarkers() const { return searchMarkers; }

    // The element list as the selection and the result reading see it.
    const ModelElementAccess& ElementAccess() const { return elementAccess; }

    // Every valve with a result mark shows it, in both copies; nothing unless
    // some valve has results.
    void ShowValveMarks() override;
    // Every valve with a result mark inverts its shown state (the blink).
    void ToggleValveMarks() override;

    // Where messages of the load go; none means they are only recorded.
    void SetMessageSink(tv::MessageSink* sink) { messageSink = sink; }

    LoadFailure LastFailure() const { return lastFailure; }
    // The message the last load showed, empty when it showed none.
    const std::string& LastMessage() const { return lastMessage; }
    // Details of a damaged section (tag and reason), empty otherwise.
    const std::string& LastFailureDetail() const { return lastFailureDetail; }
    // What the last successful load could not read (a file cut short, damaged
    // results), one text each in the text language of the load; empty otherwise.
    const std::vector<std::string>& LoadWarnings() const { return lastWarnings; }
    // The warnings as one text, a line each.
    std::string LastWarning() const;

private:
    friend class ModelAssembler;
    void ShowMessage(const std::string& text);
    void ClearAfterFailedBuild();
    // Attaches the supports and loads of the tables to the built elements.
    void BuildSupports(const BinFileTables& tables);
    // Valves take their results from the VALV block of the support results.
    void ApplyValveResults(const BinFileTables& tables);
    // A non-zero result status of a support or valve: the result flags, the
    // result state and the marker flag.
    void NoteResultStatus(std::int32_t status, bool valve);

    LabelIndex labels;
    ModelElementAccess elementAccess{*this, labels};

    tv::MessageSink* messageSink = nullptr;
    LoadFailure lastFailure = LoadFailure::None;
    std::string lastMessage;
    std::string lastFailureDetail;
    std::vector<std::string> lastWarnings;
};
