#pragma once
// The result sets of the selected load case.

#include "model/PlantElements.h"
#include "model/ResultElements.h"
#include "model/ResultSets.h"
#include "model/StressScale.h"
#include "resultsfile/BinFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlantResults : public PlantElements {
public:
    virtual ~PlantResults() = default;

    // Reads the results of one load case (1-based) into the result sets. True when
    // the pass ran to the end of the file; false when a damaged section stopped it
    // (the result sets are then empty and LastResultsFailure says why).
    bool ReadForms(tv::BinFile& file, std::int32_t loadCase);
    // Empties every result set and the load-case list.
    void ClearResultSets();

    // The element list as the result reading sees it. Not owned; null until the
    // model has elements (every position is then read as a branch-end point).
    void SetResultElements(const ResultElementAccess* elements) { resultElements = elements; }
    // The symbol limit ("DMAX") handed to the symbols of the breaks.
    void SetBreakSymbolLimit(std::int32_t limit) { breakSymbolLimit = limit; }

    // Tee-node records; the tee assembly fills them with labels.
    std::vector<TeeNodeRecord>& TeeNodes() { return teeNodes; }
    const std::vector<TeeNodeRecord>& TeeNodes() const { return teeNodes; }

    // Read access for the display, the table and the batch tool.
    const std::vector<std::string>& LoadCases() const { return loadCases; }
    std::int32_t SelectedLoadCase() const { return selectedLoadCase; }
    // Whether the last forms pass met the block of the load case it was asked for.
    bool ResultsBlockFound() const { return resultsBlockFound; }
    bool ResultsRead() const { return resultsRead; }
    const std::string& LastResultsFailure() const { return lastResultsFailure; }
    std::int32_t ResultPositionCount() const;

    const std::vector<StressTable>& StressTables() const { return stressTables; }
    std::int32_t StressTableCount() const { return static_cast<std::int32_t>(stressTables.size()); }
    const StressRecords& ElementStresses() const { return elementStresses; }

    // The form sets. Which form is shown and at what ratio is kept in them, so
    // the result display (display/ResultModes.h) changes them.
    const VectorForms& Displacements() const { return displacements; }
    VectorForms& Displacements() { return displacements; }
    const std::vector<float>& DisplacementLargest() const { return displacementLargest; }
    const VectorForms& Eigen() const { return eigen; }
    VectorForms& Eigen() { return eigen; }
    const ComplexForms& Complex() const { return complex; }
    ComplexForms& Complex() { return complex; }
    const VectorForms& TimeHistory() const { return timeHistory; }
    VectorForms& TimeHistory() { return timeHistory; }
    const VectorForms& Accelerations() const { return accelerations; }
    VectorForms& Accelerations() { return accelerations; }
    const std::vector<float>& AccelerationLargest() const { return accelerationLargest; }
    RotationBlocks& DisplacementRotations() { return displacementRotations; }
    const RotationBlocks& DisplacementRotations() const { return displacementRotations; }
    RotationBlocks& AccelerationRotations() { return accelerationRotations; }
    const RotationBlocks& AccelerationRotations() const { return accelerationRotations; }

    // The stored safety-factor range of a table; none clears it. Ignored for a
    // table that does not exist.
    void SetStressRange(std::int32_t table, const std::optional<tv::StressRange>& range);
    // The deflection table of straight element `i` for form `f` of the
    // displacement set (or the acceleration set), made the first time it is
    // asked for; null for bends, branch ends and positions without rotations.
    const RotationRecord::DeflectionTable* DeflectionTableOf(bool accelerationSet, std::int32_t i,
                                                             std::int32_t f) const;

    const std::vector<std::shared_ptr<Helb>>& Breaks() const { return breaks; }

private:
    // In this order: load cases, stress tables, forms, breaks.
    std::vector<std::string> loadCases;
    std::int32_t selectedLoadCase = -1;
    std::vector<StressTable> stressTables;
    VectorForms displacements;
    std::vector<float> displacementLargest;
    VectorForms eigen;
    ComplexForms complex;
    VectorForms timeHistory;
    VectorForms accelerations;
    std::vector<float> accelerationLargest;
    std::vector<std::shared_ptr<Helb>> breaks;
    bool resultsRead = false;

    // Per element position: the rotation blocks of the displacement and
    // acceleration forms and the stress records (one copy serves both element
    // copies, which always hold the same values).
    // Mutable: their deflection tables are made on first use, from the const
    // drawing pass.
    mutable RotationBlocks displacementRotations;
    mutable RotationBlocks accelerationRotations;
    StressRecords elementStresses;
    std::vector<TeeNodeRecord> teeNodes;

    const ResultElementAccess* resultElements = nullptr;
    std::int32_t breakSymbolLimit = 400;
    bool resultsBlockFound = false;
    std::string lastResultsFailure;

    friend class FormsReader;

public:
    // The flag that says support results were read from the file.
    bool supportResultsRead = false;
};
