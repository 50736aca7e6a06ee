#pragma once
// The result sets of the selected load case and the result display state.

#include "model/ElementBaseModel.h"
#include "model/ResultElements.h"
#include "model/ResultSets.h"
#include "model/StressScale.h"
#include "resultsfile/BinFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CResultBaseModel : public CElementBaseModel {
public:
    virtual ~CResultBaseModel() = default;

    // Reads the results of one load case (1-based) into the result sets. True when
    // the pass ran to the end of the file; false when a damaged section stopped it
    // (the result sets are then empty and LastResultsFailure says why).
    bool ReadForms(tv::BinFile& file, std::int32_t loadCase);
    // Empties every result set and the load-case list.
    void ClearResultSets();

    // Leaves the result display before a load: see the .cpp for the rules. Returns
    // whether a result display was active.
    bool LeaveResultDisplay();

    // Mode setters. A mode whose set is empty (or whose index is not in the set)
    // sets mode 0; the time-history setter then leaves the mode unchanged.
    void SetDisplacementMode(std::int32_t form);
    void SetEigenMode(std::int32_t form);
    void SetComplexMode(std::int32_t form);
    void SetTimeHistoryMode(std::int32_t firstFrame, std::int32_t lastFrame, std::int32_t step, bool loop);
    void SetStressMode(std::int32_t table);
    void SetAccelerationMode(std::int32_t form);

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
    std::int32_t SelectedStressTable() const { return selectedStressTable; }
    bool StressColouring() const { return stressColouring; }
    const StressRecords& ElementStresses() const { return elementStresses; }

    const DISPLSET& Displacements() const { return displacements; }
    const std::vector<float>& DisplacementLargest() const { return displacementLargest; }
    const DISPLSET& Eigen() const { return eigen; }
    const DISPLSET_EX& Complex() const { return complex; }
    const DISPLSET& TimeHistory() const { return timeHistory; }
    const DISPLSET& Accelerations() const { return accelerations; }
    const std::vector<float>& AccelerationLargest() const { return accelerationLargest; }
    RotationBlocks& DisplacementRotations() { return displacementRotations; }
    const RotationBlocks& DisplacementRotations() const { return displacementRotations; }
    RotationBlocks& AccelerationRotations() { return accelerationRotations; }
    const RotationBlocks& AccelerationRotations() const { return accelerationRotations; }

    bool TimeHistoryLoop() const { return timeHistoryLoop; }
    std::int32_t TimeHistoryFirstFrame() const { return timeHistoryFirst; }
    std::int32_t TimeHistoryLastFrame() const { return timeHistoryLast; }
    std::int32_t TimeHistoryStep() const { return timeHistoryStep; }
    std::int32_t EigenSign() const { return eigenSign; }
    void ToggleEigenSign() { eigenSign = -eigenSign; }

    // The stress view: its options, the scale of the shown case and the elements
    // its range filter hid (the stress colouring keeps them).
    struct StressDisplayState {
        tv::StressOptions options;
        tv::StressScale scale;
        std::vector<std::int32_t> rangeHidden;
    };
    StressDisplayState& StressDisplay() { return stressDisplay; }
    const StressDisplayState& StressDisplay() const { return stressDisplay; }
    // The stored safety-factor range of a table; none clears it. Ignored for a
    // table that does not exist.
    void SetStressRange(std::int32_t table, const std::optional<tv::StressRange>& range);
    // Ends the stress display: the colours come off and mode 5 ends.
    void ClearStressCase();
    // The chosen HELB case; -1 (or any index outside the list of breaks) for none.
    void SelectBreak(std::int32_t index);
    // Display ratios of the deformed shapes (ResultRatios.cpp). SetAutoRatios
    // chooses every form's ratio from its largest translation in screen pixels
    // (pixelScale: pixels per model unit).
    void SetAutoRatios(double pixelScale);
    // The current form's ratio (every frame's in time-history mode) one step up
    // (direction < 0) or down (> 0); false when the mode has no ratio.
    bool StepRatio(std::int32_t direction);
    // The current form of mode 1 or 6 takes ratio entry `index` (after a swing).
    void RestoreRatio(std::int32_t index);
    // The current form's ratio of mode 1 or 6 set freely, with its text (the swing).
    void SetSwingRatio(float ratio, const char* text);
    // The deflection table of straight element `i` for form `f` of the
    // displacement set (or the acceleration set), made the first time it is
    // asked for; null for bends, branch ends and positions without rotations.
    const RotationRecord::DeflectionTable* DeflectionTableOf(bool accelerationSet, std::int32_t i,
                                                             std::int32_t f) const;
    // The set shown in mode 1, 2, 4 or 6; null in the other modes.
    const DISPLSET* DisplayedSet() const;
    // Colour gradient of the deformed tubes: 0 none, 1 stepped, 2 smooth.
    std::int32_t GradientMode() const { return gradientMode; }
    void SetGradientMode(std::int32_t mode) { gradientMode = mode; }

    // Complex forms are shown at this phase (degrees: 0, 90, 180 or 270).
    std::int32_t ComplexPhase() const { return complexPhase; }
    // The time-history frame shown.
    std::int32_t TimeHistoryFrame() const { return timeHistory.selected; }
    // The time-history frame after the animation's step; false when the
    // animation is to stop there (past the last frame without the loop flag).
    bool StepTimeHistoryFrame();
    // The Space key (ResultFormStepping.cpp): eigen forms flip their sign,
    // complex forms turn by 90 degrees, time histories show their next frame.
    // False in the other modes.
    bool ApplySpaceKey();

    std::int32_t ResultDisplayMode() const { return resultDisplayMode; }
    const std::vector<std::shared_ptr<Helb>>& Breaks() const { return breaks; }
    std::int32_t SelectedBreak() const { return selectedBreak; }

protected:
    // Takes the stress colours off the elements; the model does it on its element
    // objects.
    virtual void RemoveElementStressColours() {}

private:
    void ClearDisplacementSet(DISPLSET& set);
    void ClearComplexSet(DISPLSET_EX& set);
    void ResetTimeHistoryAnimation();

    // In this order: load cases, stress tables, forms, animation, display, breaks.
    std::vector<std::string> loadCases;
    std::int32_t selectedLoadCase = -1;
    std::vector<StressTable> stressTables;
    std::int32_t selectedStressTable = -1;
    bool stressColouring = false;
    DISPLSET displacements;
    std::vector<float> displacementLargest;
    DISPLSET eigen;
    DISPLSET_EX complex;
    DISPLSET timeHistory;
    DISPLSET accelerations;
    std::vector<float> accelerationLargest;
    bool timeHistoryLoop = false;
    std::int32_t timeHistoryFirst = 0;
    std::int32_t timeHistoryLast = 0;
    std::int32_t timeHistoryStep = 1;
    std::int32_t eigenSign = 1;
    std::int32_t resultDisplayMode = ResultNone;
    std::int32_t gradientMode = 0;
    std::int32_t complexPhase = 0;
    std::int32_t selectedBreak = -1;
    std::vector<std::shared_ptr<Helb>> breaks;
    bool resultsRead = false;
    StressDisplayState stressDisplay;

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
