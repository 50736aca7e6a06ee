#pragma once
// The results file a plant was loaded from: its bytes, kept so that other load
// cases are read from what the plant was built of, and its size and time at
// the load, which tell when the file was written again. It has no window: the
// viewer's document and the picture renderer both load through it and word
// what went wrong from its texts.

#include "model/Plant.h"
#include "resultsfile/BinFile.h"

#include <cstdint>
#include <filesystem>
#include <string>

class PlantFile {
public:
    // Reads the whole file at `path`. False when it cannot be read, with
    // Problem() saying why; the loaded bytes stay as they were.
    bool Open(const std::string& path);
    // Builds `model` from the opened bytes, which then become the loaded file.
    // False when no model could be built from them: Problem() words why for a
    // user, empty when the model told its own message. `shownName` names the
    // file in that text.
    bool Load(Plant& model, const ModelLoadOptions& options, const std::string& shownName);
    // Reads the results of load case `loadCase` (from 1) from the loaded
    // bytes, never from the file as it is now. False when they could not be
    // read, with Problem() saying why.
    bool ReadLoadCase(Plant& model, int loadCase);
    // Whether the file at `path` still has the size and time of the load.
    bool Unchanged(const std::string& path) const;
    // Forgets the loaded bytes.
    void Clear();

    const std::string& Problem() const { return problem; }
    // The warning for results read from a file that changed since its load.
    static std::string ChangedOnDiskText();

private:
    tv::BinFile opened;
    std::string openedPath;
    tv::BinFile loaded;
    std::uintmax_t loadedSize = 0;
    std::filesystem::file_time_type loadedModified{};
    std::string problem;
};
