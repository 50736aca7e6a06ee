#pragma once
// The element side of the model: the element list in two copies (fine and
// coarse), the tees and what is derived from the elements.
//
// Each copy's elements are built one after the other in an arena of a few
// large blocks (mapped on huge pages), in element order: a load touches their
// memory once, a huge page at a time, and a walk over a copy reads it in order.

#include "geometry/elements/Element.h"
#include "geometry/elements/ValveElement.h"
#include "geometry/tees/TeePipe.h"
#include "process/LargeBlocks.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <utility>
#include <vector>

// Ends an element that lives in an arena: its destructor runs, its memory goes
// back with the arena's.
struct DestroyInPlace {
    void operator()(Element* e) const noexcept { e->~Element(); }
};
using ElementPtr = std::unique_ptr<Element, DestroyInPlace>;

class PlantElements {
public:
    PlantElements() { branchStarts.reserve(1000); }
    PlantElements(const PlantElements&) = delete;
    PlantElements& operator=(const PlantElements&) = delete;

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
    // Without cross-sections the radii follow the default radius, a reducer
    // doubling or halving it for the elements after it and a branch end
    // starting over from it; both copies alike. Nothing with cross-sections.
    void ApplyDefaultRadii();
    // Sets the mesh detail of one copy of an element from the mesh settings:
    // the fine copy takes the side and bend segment counts, the coarse one 4
    // sides and 15 bend segments; a valve takes the valve style first.
    void ApplyMeshDetail(Element& e, bool fine) const
    {
        if (e.Type() == tv::kValve)
            static_cast<ValveElement&>(e).SetBowStyle(valvesAsBow);
        if (e.IsBend())
            e.SetBendMeshDetail(fine ? bendSegmentCount : 15, fine ? sideCount : 4);
        else
            e.SetMeshDetail(fine ? sideCount : 4);
    }

protected:
    // Deletes both element copies, the tees and the branch list; the counts become 0.
    void ClearElements()
    {
        DropElements();
        elementTypes.clear();
        tees.clear();
        branchStarts.clear();
        elementCount = 0;
    }

    // Empties both lists and makes room for `count` elements of each copy,
    // which take about `bytes` (an arena that fills up takes one more block).
    void StartElements(std::size_t count, std::size_t bytes)
    {
        DropElements();
        elements.resize(count);
        coarseElements.resize(count);
        fineArena.emplace(bytes, &largeBlocks);
        coarseArena.emplace(bytes, &largeBlocks);
    }
    // Both copies of one element of kind E, each in its copy's arena.
    template <class E> std::pair<ElementPtr, ElementPtr> NewElementPair(const tv::Vec3& start, const tv::Vec3& direction)
    {
        return {Construct<E>(*fineArena, start, direction), Construct<E>(*coarseArena, start, direction)};
    }

    static Element* At(const std::vector<ElementPtr>& list, std::int32_t i)
    {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
    }

    // Declared before the lists: the elements go first.
    tv::LargeBlockResource largeBlocks;
    std::optional<std::pmr::monotonic_buffer_resource> fineArena;
    std::optional<std::pmr::monotonic_buffer_resource> coarseArena;
    std::vector<ElementPtr> elements;
    std::vector<ElementPtr> coarseElements;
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

private:
    void DropElements()
    {
        // The elements end before the arenas that hold them.
        elements.clear();
        coarseElements.clear();
        fineArena.reset();
        coarseArena.reset();
    }
    template <class E> static ElementPtr Construct(std::pmr::memory_resource& arena, const tv::Vec3& start,
                                                  const tv::Vec3& direction)
    {
        // A constructor that throws leaves its bytes to the arena, which gives
        // them back with the rest.
        void* at = arena.allocate(sizeof(E), alignof(E));
        return ElementPtr(new (at) E(start, direction));
    }
};
