// The forms pass: from the result sections of one load case to the result sets.

#include "model/PlantResults.h"
#include "resultsfile/FormsPass.h"
#include "resultsfile/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>

namespace {

// Rotation components smaller than this in magnitude are stored as exactly 0 in the rotation
// records, so they neither show as turns nor raise a form's largest value.
constexpr double kRotationZero = 5e-18;

// The limit counts the file's raw characters before conversion, not the UTF-8 bytes produced; with
// maxChars npos the whole text is kept.
std::string cutText(std::string_view raw, std::size_t maxChars)
{
    return tv::ansiToUtf8(raw.substr(0, std::min(raw.size(), maxChars)));
}

// A piece the names table does not hold gives an empty string instead of failing.
std::string pieceText(const tv::NamePieces& names, std::int64_t piece, std::size_t maxChars)
{
    return cutText(names.piece(piece).value_or(std::string_view()), maxChars);
}

// mergeTee uses this to tell an element slot that holds no saved value yet.
bool isZero(float v) { return std::fabs(v) < kResultZero; }

// An item's N values, copied one by one: a copy of a few floats through the
// library's memmove costs a call per item.
template <int N> void put(const float* x, float* out)
{
    for (int c = 0; c < N; ++c)
        out[c] = x[c];
}

// Element list of a model without element objects: every position a point with
// the label of its node.
std::unique_ptr<ResultElementTable> pointsFromLabels(std::int32_t count, const tv::FormsPassResult& pass)
{
    auto table = std::make_unique<ResultElementTable>();
    // Each element fact defaults to type 0, so every position of this table is a branch-end point;
    // a negative count gives an empty table.
    table->elements.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t j = 0; j < table->elements.size(); ++j)
        if (auto l = pass.labels.label(pass.branches.node(static_cast<std::int64_t>(j))))
            table->elements[j].label = std::string(*l);
    return table;
}

} // namespace

// Turns what the scan found into the model's result sets.
class FormsReader {
public:
    // Worked budget: a file of 1,048,576 bytes allows 64 MiB + 256 MiB = 320 MiB for all result
    // sets of one pass together.
    FormsReader(PlantResults& model, tv::BinFile& file)
        : m(model), file(file), budget(64 * static_cast<std::uint64_t>(file.length()) + (256u << 20))
    {
    }

    // The order is needed: scanForms fills pass, then el, positions and types must be ready before
    // any set is read, because every reader sizes its set by positions and finds items through
    // node(position); resultsRead is set only when every step returned.
    void run(std::int32_t loadCase)
    {
        pass = tv::scanForms(file, loadCase);
        // The load-case list comes from the scan even when the requested block was missing; the
        // selected load case changes only when it was found.
        m.loadCases = std::move(pass.loadCases);
        m.resultsBlockFound = pass.blockFound;
        if (pass.blockFound)
            m.selectedLoadCase = loadCase;

        // fallback owns the label-only table just for the length of run, and el may point into it,
        // so el must not be used after run returns.
        std::unique_ptr<ResultElementTable> fallback;
        el = m.resultElements;
        if (!el) {
            fallback = pointsFromLabels(m.ElementCount(), pass);
            el = fallback.get();
        }
        positions = el->Count();
        // Each result set asks for every element's type; they are read once.
        types.resize(static_cast<std::size_t>(std::max(positions, 0)));
        for (std::int32_t i = 0; i < positions; ++i)
            types[static_cast<std::size_t>(i)] = el->Type(i);

        // Every reader below charges the one shared budget, so a later set can be refused because
        // earlier ones used most of it.
        readBreaks();
        readStresses();
        // Displacements carry 6 values per item (3 translations, then 3 rotations); accelerations
        // carry 3, so their rotation records are all zero.
        readDisplacementLike(pass.displacements, 6, m.displacements, m.displacementLargest, m.displacementRotations);
        readDisplacementLike(pass.accelerations, 3, m.accelerations, m.accelerationLargest, m.accelerationRotations);

        buildVectorSet(m.eigen, pass.eigen);
        buildComplexSet(pass.complex);
        buildVectorSet(m.timeHistory, pass.timeHistory);
        m.resultsRead = true;
    }

private:
    std::int32_t node(std::int32_t position) const { return pass.branches.node(position); }

    // Every form holds values for every element position, so a damaged file with
    // few items and many forms could ask for far more memory than it holds data.
    // The sets of one pass may take at most 64 times the file's size (plus a
    // margin for small files); past that the file is taken as damaged.
    void charge(std::uint64_t count, std::uint64_t positionsCount, std::uint64_t bytesEach)
    {
        std::uint64_t perPosition = positionsCount * bytesEach;  // both below 2^32
        // Dividing the remaining budget avoids overflow in the test; e.g. 320 MiB left with 1,000
        // positions of 28 bytes each (28,000 per form) lets at most 11,983 forms in. No positions
        // charge nothing.
        if (perPosition != 0 && count > (budget - used) / perPosition)
            throw tv::FileError("result sets larger than the file can hold");
        used += count * perPosition;
    }

    void readBreaks()
    {
        for (const tv::HelbSection& section : pass.breaks) {
            // Each section gives one Helb, even when none of its items could be placed.
            auto helb = std::make_shared<Helb>();
            helb->title = tv::ansiToUtf8(section.title);
            for (const tv::HelbSectionItem& item : section.items) {
                // An item whose node has no label, or whose label no element has,
                // cannot be placed and is left out.
                if (!item.label)
                    continue;
                // With several elements of the same label the first one takes the break.
                std::int32_t i = el->FindByLabel(*item.label);
                if (i < 0)
                    continue;
                helb->items.push_back(makeBreakItem(section, item, i));
            }
            m.breaks.push_back(std::move(helb));
        }
    }

    std::shared_ptr<HelbItem> makeBreakItem(const tv::HelbSection& section, const tv::HelbSectionItem& item,
                                            std::int32_t i) const
    {
        auto h = std::make_shared<HelbItem>();
        h->kind = item.kind;
        h->element = i;
        h->name = pieceText(section.names, item.namePiece, std::string::npos);
        h->position = el->StartPoint(i);
        // Kind 1 and kind 2 each get their own colour, every other kind a third; savedColour keeps
        // it so a later change can be undone.
        h->colour = item.kind == 1   ? std::array<float, 3>{0.0f, 0.7f, 0.0f}
                    : item.kind == 2 ? std::array<float, 3>{0.9f, 0.0f, 0.0f}
                                     : std::array<float, 3>{0.0f, 0.0f, 1.0f};
        h->savedColour = h->colour;
        // A break on a branch-end point takes its direction and size from the element before it,
        // e.g. i = 5 of type 0 uses element 4; position 0 has none before it and uses itself.
        std::int32_t d = el->Type(i) == 0 && i > 0 ? i - 1 : i;
        h->directionElement = d;
        float size = el->Radius(d);
        h->size = std::fabs(size) <= kResultZero ? 10.0f : size;
        h->symbol.position = h->position;
        h->symbol.direction = el->SymbolDirection(d);
        h->symbol.size = h->size;
        h->symbol.rigidMark = el->Type(d) == 7 && el->IsHiddenRigid(d);
        h->symbol.symbolLimit = m.breakSymbolLimit;
        return h;
    }

    void readStresses()
    {
        // Everything is cleared first, so a pass without stress sections leaves no stale tables
        // from an earlier load case.
        m.stressTables.clear();
        m.elementStresses.Clear();
        for (TeeNodeRecord& tee : m.teeNodes)
            tee.stresses.clear();
        if (pass.stresses.empty())
            return;

        std::vector<tv::StressSection> sections = tv::readStressSections(file, pass.stresses);
        const std::int32_t tables = static_cast<std::int32_t>(sections.size());
        charge(static_cast<std::uint64_t>(tables), static_cast<std::uint64_t>(positions), sizeof(StressRecord));
        // hasRecords marks the positions whose type carries stress records; the loops below skip
        // any position where At gives null.
        std::vector<bool> hasRecords(static_cast<std::size_t>(positions));
        for (std::int32_t i = 0; i < positions; ++i)
            hasRecords[i] = isStressType(types[i]);
        m.elementStresses.Reset(hasRecords, tables);
        m.stressTables.assign(static_cast<std::size_t>(tables), StressTable{});
        for (TeeNodeRecord& tee : m.teeNodes)
            tee.stresses.assign(static_cast<std::size_t>(tables), std::nullopt);

        // The tees of each element position (by label, in tee order), found once for all tables.
        std::vector<std::pair<std::int32_t, std::int32_t>> teesAt;
        for (std::size_t n = 0; n < m.teeNodes.size(); ++n)
            for (std::int32_t i : el->AllWithLabel(m.teeNodes[n].label))
                teesAt.emplace_back(i, static_cast<std::int32_t>(n));
        // Sorting by element, then tee index, lets the walk below take the tees of each position
        // with one forward cursor, in tee order.
        std::sort(teesAt.begin(), teesAt.end());

        for (std::int32_t k = 0; k < tables; ++k) {
            const tv::StressSection& s = sections[k];
            m.stressTables[k].title = cutText(s.title, 35);
            const auto& teeRecords = s.records[tv::StressSection::Tee];
            const std::size_t teeCount = teeRecords.size();
            // Tee nodes get this table's values only when the record count matches the tee count
            // exactly; otherwise they stay nullopt, though the first min(count) records are still
            // merged into the elements.
            if (!m.teeNodes.empty() && teeCount == m.teeNodes.size())
                for (std::size_t n = 0; n < teeCount; ++n)
                    m.teeNodes[n].stresses[k] = TeeStress{teeRecords[n][0], teeRecords[n][1], teeRecords[n][2],
                                                          teeRecords[n][3]};
            const std::size_t mergeLimit = std::min(teeCount, m.teeNodes.size());

            // Records of each kind are taken in element order, one per stress position of that
            // kind; e.g. pipe, bend, pipe take Pipe record 0, Bend record 0 and Pipe record 1.
            std::size_t next[3] = {0, 0, 0};
            std::size_t tee = 0;
            for (std::int32_t i = 0; i < positions; ++i) {
                if (StressRecord* r = m.elementStresses.At(i, k)) {
                    (*r)[4] = (*r)[5] = (*r)[6] = 0.0f;
                    int kind = stressKind(types[i]);
                    const auto& records = s.records[kind];
                    // Elements beyond the records of their kind get no values.
                    if (next[kind] < records.size())
                        std::copy(records[next[kind]].begin(), records[next[kind]].end(), r->begin());
                    // next advances even when no record was left, so every later element of that
                    // kind also stays without values.
                    ++next[kind];
                }
                // Merging after position i is filled means both records a tee touches, i and i -
                // 1, already hold their file values.
                for (; tee < teesAt.size() && teesAt[tee].first == i; ++tee) {
                    const auto n = static_cast<std::size_t>(teesAt[tee].second);
                    if (n < mergeLimit)
                        mergeTee(teeRecords[n], i, k);
                }
            }
        }
        // Warnings are judged only after the tees are merged, since a merge can replace an end's
        // stress and allowable.
        for (std::int32_t k = 0; k < tables; ++k)
            m.stressTables[k].warning = tableWarns(k);
    }

    static int stressKind(std::int32_t type)
    {
        switch (type) {
        case 2:
        case 12:
            // Types 2 and 12 read bend records, 4 and 11 reducer records, and any other type,
            // pipes included, pipe records.
            return tv::StressSection::Bend;
        case 4:
        case 11:
            return tv::StressSection::Reducer;
        default:
            return tv::StressSection::Pipe;
        }
    }

    // The tee governs an end of an element when its stress ratio is higher; the
    // element's own values are kept in slots 4 to 6 before they are replaced.
    void mergeTee(const std::array<float, 4>& tee, std::int32_t i, std::int32_t k)
    {
        // Only the tee's first and fourth values take part in the merge.
        const float s = tee[0], a = tee[3];
        const float ratio = s / a;
        // Before the first replacement the element's own end stress is saved into ownSlot and its
        // allowable into slot 6; a later tee at the same end finds them non-zero and keeps them.
        // The tee wins when its ratio is higher: 150/200 = 0.75 against 120/200 = 0.6 puts 150 and
        // 200 in.
        auto mergeEnd = [&](StressRecord& r, int slot, int ownSlot) {
            if (isZero(r[ownSlot]))
                r[ownSlot] = r[slot];
            if (isZero(r[6]))
                r[6] = r[3];
            if (ratio > r[slot] / r[3]) {
                r[slot] = s;
                r[3] = a;
            }
        };
        // The tee's node is the start (slot 0) of element i and, unless the element before is a
        // branch-end point, the end (slot 1) of element i - 1.
        if (StressRecord* r = m.elementStresses.At(i, k))
            mergeEnd(*r, 0, 4);
        if (i > 0 && types[i - 1] != 0)
            if (StressRecord* r = m.elementStresses.At(i - 1, k))
                mergeEnd(*r, 1, 5);
    }

    bool tableWarns(std::int32_t k) const
    {
        for (std::int32_t i = 0; i < positions; ++i) {
            const StressRecord* r = m.elementStresses.At(i, k);
            if (!r)
                continue;
            const StressRecord& v = *r;
            float e, allowable;
            // At an end with a tee the element's own saved stress (slot 4 or 5) is judged against
            // the saved allowable in slot 6, e.g. code 0x3001 with slots 4, 1, 2 = 90, 80, 70 and
            // slot 6 = 100 gives 0.9, no warning; the tee's own stress is judged through the tee
            // nodes below.
            switch (el->TeeCode(i)) {
            case 0x3001:
                e = std::max({v[4], v[1], v[2]});
                allowable = v[6];
                break;
            case 0x3002:
                e = std::max({v[0], v[5], v[2]});
                allowable = v[6];
                break;
            case 0x3003:
                e = std::max({v[4], v[5], v[2]});
                allowable = v[6];
                break;
            default:
                e = std::max({v[0], v[1], v[2]});
                allowable = v[3];
                break;
            }
            if (e / allowable >= 1.0f)
                return true;
        }
        for (const TeeNodeRecord& tee : m.teeNodes)
            if (static_cast<std::size_t>(k) < tee.stresses.size() && tee.stresses[k] &&
                tee.stresses[k]->stress / tee.stresses[k]->allowable >= 1.0f)
                return true;
        return false;
    }

    void readDisplacementLike(const std::vector<tv::SectionPlace>& places, int valuesPerItem, VectorForms& set,
                              std::vector<float>& largest, RotationBlocks& rotations)
    {
        // The sets are cleared first, so missing sections leave them empty.
        set.Clear();
        largest.clear();
        rotations.Clear();
        if (places.empty())
            return;

        std::vector<tv::DisplacementSection> sections = tv::readDisplacementSections(file, places, valuesPerItem);
        std::int64_t total = 0;
        for (const auto& s : sections)
            total += s.formCount;
        // A total of zero, or one beyond int32, leaves the sets empty without failing the pass.
        if (total == 0 || total > INT32_MAX)
            return;
        // Each form costs its vector values plus one rotation record for every position.
        charge(static_cast<std::uint64_t>(total), static_cast<std::uint64_t>(positions),
               sizeof(float) * VectorForm::kValues + sizeof(RotationRecord));
        set.Resize(static_cast<std::int32_t>(total));
        largest.assign(static_cast<std::size_t>(total), 0.0f);
        std::vector<bool> hasBlock(static_cast<std::size_t>(positions));
        for (std::int32_t j = 0; j < positions; ++j)
            hasBlock[j] = types[j] != 0;
        rotations.Reset(hasBlock, static_cast<std::int32_t>(total));

        const bool hasRotation = valuesPerItem == 6;
        std::int32_t f = 0;
        for (const auto& s : sections) {
            // f keeps counting across sections, so the forms of all sections form one numbered
            // set.
            for (std::int32_t form = 0; form < s.formCount; ++form, ++f) {
                VectorForm& d = set.forms[f];
                d.name = pieceText(s.names, s.namePieces[form], 99);
                d.values.assign(static_cast<std::size_t>(positions) * VectorForm::kValues, 0.0f);
                // The largest length is found among the squares, with one root
                // at the end: a root is monotonic, so the result is the same.
                float topMove = 0.0f;      // squared, as the float lengths are made
                double topTurn = 0.0;      // squared, as the rotation lengths are made
                for (std::int32_t j = 0; j < positions; ++j) {
                    // An item the section does not hold reads as zero.
                    static const float kNone[6] = {};
                    const float* x = s.item(form, node(j));
                    if (!x)
                        x = kNone;
                    float* out = d.values.data() + static_cast<std::size_t>(j) * VectorForm::kValues;
                    put<3>(x, out);
                    topMove = std::max(topMove, x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);

                    std::array<float, 3> r{};
                    if (hasRotation)
                        for (int c = 0; c < 3; ++c)
                            r[c] = std::fabs(x[3 + c]) < kRotationZero ? 0.0f : x[3 + c];
                    // A node's rotation is the start rotation of element j and the end rotation of
                    // element j - 1; it counts toward topTurn only when a block of either one took
                    // it.
                    bool stored = false;
                    if (RotationRecord* rec = rotations.At(j, f)) {
                        rec->start = r;
                        stored = true;
                    }
                    if (j > 0)
                        if (RotationRecord* rec = rotations.At(j - 1, f)) {
                            rec->end = r;
                            stored = true;
                        }
                    if (stored && hasRotation)
                        topTurn = std::max(topTurn, double(r[0]) * r[0] + double(r[1]) * r[1] + double(r[2]) * r[2]);
                }
                float& top = largest[f];
                // E.g. a largest move of (3, 4, 0) with a smaller turn gives 5.
                top = std::max({top, std::sqrt(topMove), static_cast<float>(std::sqrt(topTurn))});
                // A form without any motion thus gets a small positive largest value rather than
                // zero.
                if (top < kResultZero)
                    top = 1e-6f;
            }
        }
    }

    void buildVectorSet(VectorForms& set, const std::optional<tv::VectorFormsSection>& section)
    {
        set.Clear();
        // Only the first three values of each item are kept; items the section lacks stay zero,
        // and form names are taken by form index.
        if (!section || section->formCount <= 0)
            return;
        charge(static_cast<std::uint64_t>(section->formCount), static_cast<std::uint64_t>(positions),
               sizeof(float) * VectorForm::kValues);
        set.Resize(section->formCount);
        for (std::int32_t i = 0; i < section->formCount; ++i) {
            VectorForm& d = set.forms[i];
            d.name = pieceText(section->names, i, 99);
            d.values.assign(static_cast<std::size_t>(positions) * VectorForm::kValues, 0.0f);
            for (std::int32_t j = 0; j < positions; ++j)
                if (const float* x = section->item(i, node(j))) {
                    float* out = d.values.data() + static_cast<std::size_t>(j) * VectorForm::kValues;
                    put<3>(x, out);
                }
        }
    }

    void buildComplexSet(const std::optional<tv::VectorFormsSection>& section)
    {
        ComplexForms& set = m.complex;
        set.Clear();
        // Unlike the vector sets, all six values of each item are kept.
        if (!section || section->formCount <= 0)
            return;
        charge(static_cast<std::uint64_t>(section->formCount), static_cast<std::uint64_t>(positions),
               sizeof(float) * ComplexForm::kValues);
        set.Resize(section->formCount);
        for (std::int32_t i = 0; i < section->formCount; ++i) {
            ComplexForm& d = set.forms[i];
            d.name = pieceText(section->names, i, 99);
            d.values.assign(static_cast<std::size_t>(positions) * ComplexForm::kValues, 0.0f);
            for (std::int32_t j = 0; j < positions; ++j)
                if (const float* x = section->item(i, node(j))) {
                    float* out = d.values.data() + static_cast<std::size_t>(j) * ComplexForm::kValues;
                    put<6>(x, out);
                }
        }
    }

    PlantResults& m;
    tv::BinFile& file;
    tv::FormsPassResult pass;
    const ResultElementAccess* el = nullptr;
    std::int32_t positions = 0;
    std::vector<std::int32_t> types;   // of each element position
    const std::uint64_t budget;
    std::uint64_t used = 0;
};

bool PlantResults::ReadForms(tv::BinFile& file, std::int32_t loadCase)
{
    // These are reset before the pass so a failure text or list from an earlier call cannot remain
    // after this one.
    lastResultsFailure.clear();
    loadCases.clear();
    breaks.clear();
    resultsRead = false;
    try {
        FormsReader(*this, file).run(loadCase);
        return true;
    } catch (const tv::FileError& e) {
        lastResultsFailure = e.what();
    } catch (const std::bad_alloc&) {
        lastResultsFailure = "out of memory";
    }
    // What was read before the damage is not kept: a half-read load case would
    // show results that do not belong together.
    ClearResultSets();
    return false;
}

void PlantResults::ClearResultSets()
{
    // Only the read data and the found flag are cleared; the display mode, selections and failure
    // text are left as they are.
    loadCases.clear();
    breaks.clear();
    resultsRead = false;
    stressTables.clear();
    elementStresses.Clear();
    for (TeeNodeRecord& tee : teeNodes)
        tee.stresses.clear();
    displacements.Clear();
    displacementLargest.clear();
    displacementRotations.Clear();
    accelerations.Clear();
    accelerationLargest.clear();
    accelerationRotations.Clear();
    eigen.Clear();
    complex.Clear();
    timeHistory.Clear();
    resultsBlockFound = false;
}
