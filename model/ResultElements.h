#pragma once
// What the reading of results needs to know about the model's element list.
// The model answers it from its element objects; tests and tools answer it from
// a plain table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ResultElementAccess {
public:
    virtual ~ResultElementAccess() = default;

    virtual std::int32_t Count() const = 0;
    // The element type code 0..14 (0: branch-end point).
    virtual std::int32_t Type(std::int32_t i) const = 0;
    // The start node's label, up to 8 characters of the file's text.
    virtual std::string_view Label(std::int32_t i) const = 0;
    virtual std::array<float, 3> StartPoint(std::int32_t i) const = 0;
    // The direction a support symbol takes from the element (for a bend the
    // direction in which it leaves its last point).
    virtual std::array<float, 3> SymbolDirection(std::int32_t i) const = 0;
    // GetRadius of the element.
    virtual float Radius(std::int32_t i) const = 0;
    // 0, 0x3001 (tee at the start), 0x3002 (at the end) or 0x3003 (both).
    virtual std::int32_t TeeCode(std::int32_t i) const = 0;
    // A rigid element that is not drawn: symbols placed on it get the rigid mark.
    virtual bool IsHiddenRigid(std::int32_t i) const = 0;

    // The first element whose label equals `label`; -1 when none.
    virtual std::int32_t FindByLabel(std::string_view label) const
    {
        for (std::int32_t i = 0, n = Count(); i < n; ++i)
            if (Label(i) == label)
                return i;
        return -1;
    }
    // Every element whose label equals `label`, in element order.
    virtual std::vector<std::int32_t> AllWithLabel(std::string_view label) const
    {
        std::vector<std::int32_t> found;
        for (std::int32_t i = 0, n = Count(); i < n; ++i)
            if (Label(i) == label)
                found.push_back(i);
        return found;
    }
};

// Element types that carry stress records: pipes, bends, reducers and their
// jacket classes.
inline bool isStressType(std::int32_t type)
{
    return type == 1 || type == 2 || type == 4 || type == 10 || type == 11 || type == 12;
}

// The element facts in a plain table.
struct ResultElementFacts {
    std::int32_t type = 0;
    std::string label;
    std::array<float, 3> start{};
    std::array<float, 3> direction{};
    float radius = 0;
    std::int32_t teeCode = 0;
    bool hiddenRigid = false;
};

class ResultElementTable : public ResultElementAccess {
public:
    std::vector<ResultElementFacts> elements;

    std::int32_t Count() const override { return static_cast<std::int32_t>(elements.size()); }
    std::int32_t Type(std::int32_t i) const override { return elements[i].type; }
    std::string_view Label(std::int32_t i) const override { return elements[i].label; }
    std::array<float, 3> StartPoint(std::int32_t i) const override { return elements[i].start; }
    std::array<float, 3> SymbolDirection(std::int32_t i) const override { return elements[i].direction; }
    float Radius(std::int32_t i) const override { return elements[i].radius; }
    std::int32_t TeeCode(std::int32_t i) const override { return elements[i].teeCode; }
    bool IsHiddenRigid(std::int32_t i) const override { return elements[i].hiddenRigid; }
};
