#pragma once
// The model build's own pieces, shared by its two files and used nowhere else:
// the assembler, which walks the branch list and places the elements
// (BuildModel.cpp) and makes the categories (BuildCategories.cpp), and its
// checked view of the tables.

#include "model/Plant.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace modelbuild {

// An index from the file that points outside its table: the model cannot be built.
struct BadIndex : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T> const T& at(const std::vector<T>& table, std::int64_t i, const char* what)
{
    if (i < 0 || static_cast<std::uint64_t>(i) >= table.size())
        throw BadIndex(std::string("index outside ") + what);
    return table[static_cast<std::size_t>(i)];
}

inline tv::Vec3 toVec(const GeoVec3& v)
{
    return tv::Vec3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

// A 0-based index from the file as a 1-based item number, in 64 bits so that
// no file value can overflow.
inline std::int64_t plus1(std::int32_t v) { return static_cast<std::int64_t>(v) + 1; }

inline std::int16_t itemValue(std::int64_t v)
{
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, 0, 32767));
}

// The builder's view of the tables: checked look-ups.
struct Tables {
    const BinFileTables& t;
    const GeometryTables& g;
    bool hasSections;

    explicit Tables(const BinFileTables& tables)
        : t(tables), g(tables.geometry), hasSections(tables.geometry.hasPipeSections) {}

    const PipeSectionRecord& section(std::int32_t k) const { return at(g.pipeSections, k, "PSEC"); }
    float radius(std::int32_t k) const { return section(k).radius; }
    bool jacket(std::int32_t k) const { return hasSections && section(k).jacket != 0; }
    tv::Vec3 direction(std::int32_t k) const { return toVec(at(g.directions, k, "DIRV")); }
    std::string_view label(std::int32_t node) const
    {
        if (node < 0 || node >= g.labelCount)
            throw BadIndex("node outside NLAB");
        return g.nodeLabel(node);
    }
};

} // namespace modelbuild

// One pass over the BRCH entries; see BuildModel for the order of the steps.
class ModelAssembler {
public:
    ModelAssembler(Plant& m, BinFileTables& tables, tv::LoadProgress* progress)
        : model(m), t(tables), tb(tables), progress(progress)
    {
    }

    bool Run();

private:
    void BuildDiameters();
    void CreateCategories();
    void Walk();
    void AddBranchEnd(std::int32_t j);
    void AddElement(std::int32_t g, std::int32_t j);
    void Place(std::int32_t j, ElementPtr fine, ElementPtr coarse);
    void SetCategories(std::int32_t j, std::int64_t system, std::int64_t loadGroup, std::int64_t section,
                       std::int64_t material);
    std::int16_t DiameterValue(float radius) const;
    void SetDiameterValue(std::int32_t j, float radius);
    void AssembleTees();
    void SmallBoreValues();
    void SeismicCategoryValues();
    void MeshPass();

    // Tells the listener, if any, how far the build has come.
    void Reach(int percent)
    {
        if (progress)
            progress->Reach(percent);
    }

    Plant& model;
    BinFileTables& t;
    modelbuild::Tables tb;
    tv::LoadProgress* progress;
    std::vector<float> diameters;
    int diameterSlot = -1;
    float lastRadius = 0;                 // the radius SetDiameterValue last looked up
    std::int16_t lastDiameterValue = -1;  // and its value (-1: none yet)
    tv::Vec3 point;
    std::string_view currentLabel;   // in the tables, which outlive the walk
    std::vector<std::uint64_t> labelKeys;   // of each placed element's label, for the label index
    float currentRadius = 0;
    std::size_t nextStart = 0;
};
