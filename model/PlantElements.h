#pragma once
// The element side of the model: the element list in two copies (fine and
// coarse), the tees and what is derived from the elements.

#include "geometry/elements/Element.h"
#include "geometry/elements/ValvE.h"
#include "geometry/tees/TeePipe.h"

#include <cstdint>
#include <memory>
#include <vector>

class PlantElements {
public:
    PlantElements() { branchStarts.reserve(1000); }

    std::int32_t ElementCount() const { return elementCount; }
    // Element i of the fine copy (drawn in the 3D styles) and of the coarse copy
    // (line model, picking); null outside the list.
    Element* GetElement(std::int32_t i) const { return At(elements, i); }
    Element* GetCoarseElement(std::int32_t i) const { return At(coarseElements, i); }
    // Element i's type (0 outside the list), from a list of its own: asked for
    // every position in turn, it is read there instead of from element objects
    // scattered through memory.
    std::int16_t ElementType(std::int32_t i) const
    {
        return i >= 0 && static_cast<std::size_t>(i) < elementTypes.size() ? elementTypes[static_cast<std::size_t>(i)]
                                                                           : std::int16_t(0);
    }

    const std::vector<std::shared_ptr<TeePipe>>& Tees() const { return tees; }
    const std::vector<std::int32_t>& BranchStarts() const { return branchStarts; }
    float LargestRadius() const { return largestRadius; }
    float DefaultRadius() const { return defaultRadius; }
    std::int32_t SideCount() const { return sideCount; }
    std::int32_t BendSegmentCount() const { return bendSegmentCount; }
    bool HasSections() const { return hasSections; }
    bool HasValveResults() const { return valveResults; }
    // Valves with equal flanges are made as bow ties.
    bool ValvesAsBow() const { return valvesAsBow; }
    // The settings' side count, bend segment count, default radius and valve
    // style; the caller rebuilds the meshes.
    void SetMeshSettings(std::int32_t sides, std::int32_t segments, float radius, bool valveBow)
    {
        sideCount = sides;
        bendSegmentCount = segments;
        defaultRadius = radius;
        valvesAsBow = valveBow;
    }
    // Sets the mesh detail of one copy of an element from the mesh settings:
    // the fine copy takes the side and bend segment counts, the coarse one 4
    // sides and 15 bend segments; a valve takes the valve style first.
    void ApplyMeshDetail(Element& e, bool fine) const
    {
        if (e.Type() == tv::kValve)
            static_cast<ValvE&>(e).SetBowStyle(valvesAsBow);
        if (e.IsBend())
            e.SetBendMeshDetail(fine ? bendSegmentCount : 15, fine ? sideCount : 4);
        else
            e.SetMeshDetail(fine ? sideCount : 4);
    }

protected:
    // Deletes both element copies, the tees and the branch list; the counts become 0.
    void ClearElements()
    {
        elements.clear();
        coarseElements.clear();
        elementTypes.clear();
        tees.clear();
        branchStarts.clear();
        elementCount = 0;
    }

    static Element* At(const std::vector<std::unique_ptr<Element>>& list, std::int32_t i)
    {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
    }

    std::vector<std::unique_ptr<Element>> elements;
    std::vector<std::unique_ptr<Element>> coarseElements;
    std::vector<std::int16_t> elementTypes;   // of the elements, as they were placed
    std::int32_t elementCount = 0;
    bool hasSections = false;
    bool valveResults = false;
    float defaultRadius = 100.0f;
    std::int32_t sideCount = 36;
    std::int32_t bendSegmentCount = 18;
    bool valvesAsBow = false;
    std::vector<std::shared_ptr<TeePipe>> tees;
    std::vector<std::int32_t> branchStarts;
    float largestRadius = 0.0f;
};
