#pragma once
// The supports and loads attached to the model's nodes.

#include "geometry/supports/SupportBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class PlantSupports {
public:
    virtual ~PlantSupports() = default;

    // The valve marks of the model: shown, and toggled by the blink timer. The
    // model implements them; both do nothing unless some valve has results.
    virtual void ShowValveMarks() {}
    virtual void ToggleValveMarks() {}

    std::int32_t SupportCount() const { return static_cast<std::int32_t>(supports.size()); }
    SupportBase* Support(std::int32_t i) const
    {
        return i >= 0 && i < SupportCount() ? supports[static_cast<std::size_t>(i)].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SupportBase>>& Supports() const { return supports; }

    bool SupportResultsPresent() const { return supportResultsPresent; }
    bool MarkerFlag() const { return markerFlag; }
    bool SupportResultsShown() const { return supportResultsShown; }
    void SetSupportResultsShown(bool on) { supportResultsShown = on; }
    // The model's copy of the symbol limit (the setting DMAX), handed to every
    // support's BuildSymbol.
    float SymbolLimit() const { return symbolLimit; }
    void SetSymbolLimit(float limit) { symbolLimit = limit; }
    // 0 none, 2 supports have results, 3 valves have results, 1 both.
    std::int32_t ResultState() const { return resultState; }

    // A tick of the view's blink timer: faulty supports toggle their phase.
    void ToggleSupportBlink()
    {
        for (auto& s : supports)
            s->ToggleBlink();
    }
    // Blinking stopped: every support is drawn again.
    void StopSupportBlink()
    {
        for (auto& s : supports)
            s->StopBlink();
    }

protected:
    void ClearSupports()
    {
        supports.clear();
        supportResultsPresent = false;
        supportResultsShown = false;
    }
    // Takes ownership; the support's index becomes its place in the list.
    SupportBase* AddSupport(std::unique_ptr<SupportBase> support)
    {
        support->SetIndex(SupportCount());
        supports.push_back(std::move(support));
        return supports.back().get();
    }

    std::vector<std::unique_ptr<SupportBase>> supports;
    bool supportResultsPresent = false;
    bool markerFlag = false;
    bool supportResultsShown = false;
    float symbolLimit = 0.0f;
    std::int32_t resultState = 0;
};
