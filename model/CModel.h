#pragma once
// The loaded piping model: a member object of the document, reused for every file.

#include "model/CategoriesModelBase.h"
#include "model/MessageSink.h"
#include "model/SearchMarkersBase.h"
#include "model/ShiftingObject.h"
#include "resultsfile/BinFile.h"
#include "resultsfile/BinFileTables.h"

#include <string>

// Why the last load failed; the viewer and the batch tool word it for the user.
enum class LoadFailure {
    None,
    NotResultsFile,   // the magic is not "kTraxBin"
    DamagedSection,   // a known section could not be read
    NoModelData,      // no node labels, no elements or no element types
    BuildFailed,      // the model could not be built from the tables
};

class CModel : public CCategoriesModelBase, public SearchMarkersBase, public ShiftingObject {
public:
    CModel() = default;
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;

    // Reads a results file and builds the model from it. The file must be at its
    // start. True when the model was built (results may still be missing).
    bool Load(tv::BinFile& file);
    // Destroys elements, supports and categories.
    void Clear();
    // Builds everything from filled tables; false when the model cannot be built.
    bool BuildModel(BinFileTables& tables);

    // Where messages of the load go; none means they are only recorded.
    void SetMessageSink(tv::MessageSink* sink) { messageSink = sink; }

    LoadFailure LastFailure() const { return lastFailure; }
    // The message the last load showed, empty when it showed none.
    const std::string& LastMessage() const { return lastMessage; }
    // Details of a damaged section (tag and reason), empty otherwise.
    const std::string& LastFailureDetail() const { return lastFailureDetail; }
    // What the last successful load could not read (damaged results), empty otherwise.
    const std::string& LastWarning() const { return lastWarning; }

private:
    void ShowMessage(const std::string& text);

    tv::MessageSink* messageSink = nullptr;
    LoadFailure lastFailure = LoadFailure::None;
    std::string lastMessage;
    std::string lastFailureDetail;
    std::string lastWarning;
};
