#pragma once
// The result records of one load case: forms and their sets, the per-element
// rotation blocks and stress records, stress tables and high-energy line breaks.
// All texts are held as UTF-8.

#include "process/LargeBlocks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The zero test used by the result code.
constexpr float kResultZero = 1.1920929e-7f;

// A displacement-like form: the translation (x, y, z) of every element position.
struct VectorForm {
    static constexpr int kValues = 3;
    std::string name;  // up to 99 characters of the file's text
    tv::LargeVector<float> values;

    const float* At(std::int32_t position) const
    {
        if (position < 0 || static_cast<std::size_t>(position + 1) * kValues > values.size())
            return nullptr;
        return values.data() + static_cast<std::size_t>(position) * kValues;
    }
};

// A complex form: six values (real x, y, z, imaginary x, y, z) per element
// position.
struct ComplexForm {
    static constexpr int kValues = 6;
    std::string name;
    tv::LargeVector<float> values;

    const float* At(std::int32_t position) const
    {
        if (position < 0 || static_cast<std::size_t>(position + 1) * kValues > values.size())
            return nullptr;
        return values.data() + static_cast<std::size_t>(position) * kValues;
    }
};

// A set of forms of one kind. Which form is shown, and at what ratio, is the
// display choice's.
template <class Form> struct FormSet {
    std::vector<Form> forms;
    std::int32_t count = -1;     // -1 after clearing

    bool HasForms() const { return count > 0; }
    void Clear()
    {
        forms.clear();
        count = -1;
    }
    // n forms.
    void Resize(std::int32_t n)
    {
        Clear();
        forms.resize(static_cast<std::size_t>(n));
        count = n;
    }
};

struct VectorForms : FormSet<VectorForm> {};
struct ComplexForms : FormSet<ComplexForm> {};

// Rotations of one element for one form. The deflection table belongs to the
// displacement display; it is allocated when that display first asks for it, so
// that reading many forms of a large plant stays cheap.
struct RotationRecord {
    using DeflectionTable = std::array<std::array<double, 20>, 4>;

    // As the file gives them (single precision); the deflection table works
    // in double.
    std::array<float, 3> start{};
    std::array<float, 3> end{};

    DeflectionTable& Deflection()
    {
        if (!deflection)
            deflection = std::make_unique<DeflectionTable>();
        return *deflection;
    }
    bool HasDeflection() const { return deflection != nullptr; }

private:
    std::unique_ptr<DeflectionTable> deflection;
};

// One rotation block per element position that is not a branch-end point, with
// one record per form of its set.
class RotationBlocks {
public:
    void Clear()
    {
        records_.clear();
        hasBlock_.clear();
        formCount_ = 0;
    }
    void Reset(const std::vector<bool>& hasBlock, std::int32_t formCount)
    {
        Clear();
        hasBlock_ = hasBlock;
        formCount_ = formCount;
        records_.resize(hasBlock.size() * static_cast<std::size_t>(formCount));
    }
    std::int32_t FormCount() const { return formCount_; }
    // Null for a position without a block or a form outside the block.
    RotationRecord* At(std::int32_t position, std::int32_t form)
    {
        if (!Has(position) || form < 0 || form >= formCount_)
            return nullptr;
        return &records_[static_cast<std::size_t>(position) * formCount_ + form];
    }
    const RotationRecord* At(std::int32_t position, std::int32_t form) const
    {
        return const_cast<RotationBlocks*>(this)->At(position, form);
    }
    bool Has(std::int32_t position) const
    {
        return position >= 0 && static_cast<std::size_t>(position) < hasBlock_.size() && hasBlock_[position];
    }

private:
    tv::LargeVector<RotationRecord> records_;
    std::vector<bool> hasBlock_;
    std::int32_t formCount_ = 0;
};

// Stress record of an element for one table. Slots 0..6 are set by the reader:
// begin, end, middle, allowable, own begin, own end, own allowable.
using StressRecord = std::array<float, 16>;

// The stress records of every element of a stress type, one per stress table.
class StressRecords {
public:
    void Clear()
    {
        records_.clear();
        hasRecords_.clear();
        tableCount_ = 0;
    }
    void Reset(const std::vector<bool>& hasRecords, std::int32_t tableCount)
    {
        Clear();
        hasRecords_ = hasRecords;
        tableCount_ = tableCount;
        records_.assign(hasRecords.size() * static_cast<std::size_t>(tableCount), StressRecord{});
    }
    std::int32_t TableCount() const { return tableCount_; }
    bool Has(std::int32_t position) const
    {
        return position >= 0 && static_cast<std::size_t>(position) < hasRecords_.size() && hasRecords_[position];
    }
    // Null for an element without stress records or a table outside the range.
    StressRecord* At(std::int32_t position, std::int32_t table)
    {
        if (!Has(position) || table < 0 || table >= tableCount_)
            return nullptr;
        return &records_[static_cast<std::size_t>(position) * tableCount_ + table];
    }
    const StressRecord* At(std::int32_t position, std::int32_t table) const
    {
        return const_cast<StressRecords*>(this)->At(position, table);
    }

private:
    tv::LargeVector<StressRecord> records_;
    std::vector<bool> hasRecords_;
    std::int32_t tableCount_ = 0;
};

struct StressTable {
    float valuePairs[2][2] = {{0, 0}, {0, 0}};  // used by the stress display
    std::string title;                          // up to 35 characters of the file's text
    bool warning = false;
    std::optional<std::pair<float, float>> storedRange;
};

// One tee record of a stress table: stress, two further values, allowable stress.
struct TeeStress {
    float stress = 0;
    float value1 = 0;
    float value2 = 0;
    float allowable = 0;
};

// A tee node of the model with its tee stress records, indexed by stress table.
// A table whose tee records did not match the tee nodes leaves its entry empty.
struct TeeNodeRecord {
    std::string label;      // up to 8 characters, as the element labels hold them
    std::string labelText;  // the label without trailing spaces
    std::vector<std::optional<TeeStress>> stresses;
};

// Where the symbol of a break goes: the weld-kind support that marks it.
struct HelbSymbolPlacement {
    static constexpr std::int32_t kKind = 0x1123;
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float size = 10.0f;
    bool rigidMark = false;
    std::int32_t symbolLimit = 400;
};

struct HelbItem {
    std::int32_t kind = 0;      // 1 crack, 2 break, other
    std::int32_t element = -1;  // the element found for the item's node
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> colour{};
    std::array<float, 3> savedColour{};
    HelbSymbolPlacement symbol;
    bool shown = true;
    bool hidden = false;
    std::int32_t directionElement = -1;
    float size = 10.0f;
    // The user's scale of the drawn mark and its shift in model units.
    float scale = 1.0f;
    std::array<float, 3> offset{};
};

struct Helb {
    std::string title;
    std::vector<std::shared_ptr<HelbItem>> items;
};

// What the view shows of the results.
enum ResultDisplayMode : std::int32_t {
    ResultNone = 0,
    ResultDisplacement = 1,
    ResultEigen = 2,
    ResultComplex = 3,
    ResultTimeHistory = 4,
    ResultStress = 5,
    ResultAcceleration = 6,
};
