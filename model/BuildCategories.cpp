// The categories of a newly built model: systems, load groups, sections,
// materials, seismic groups and outside diameters, then the small-bore pipes
// and seismic categories once the elements are placed.

#include "model/ModelAssembler.h"

#include "resultsfile/TextCodec.h"
#include "text/TextLanguage.h"

#include <cmath>
#include <cstdio>
#include <optional>

using namespace modelbuild;

// Collects the outside diameters (twice the section radius) of the sections used by pipe and bend
// entries. Diameters within 1.1920929e-6 of each other count as one, and the list is sorted
// ascending. It stays empty without sections, which keeps CreateCategories from adding the
// outside-diameter category.
void ModelAssembler::BuildDiameters()
{
    if (!tb.hasSections)
        return;
    const GeometryTables& g = tb.g;
    // Each section's diameter is taken at its first use; a plant has few.
    std::vector<bool> seen(g.pipeSections.size());
    for (std::int32_t k = 0; k < g.entryCount; ++k) {
        std::int32_t code = g.entryCodes[static_cast<std::size_t>(k)];
        // Zero codes are branch starts and carry no section.
        if (code == 0)
            continue;
        std::int16_t type = tv::entryType(code);
        std::uint16_t pos = tv::entryPosition(code);
        std::int32_t section = -1;
        // Only pipes and bends contribute. Other entry types and out-of-range record positions are
        // passed over.
        if (type == tv::EntryPipe && pos < g.pipes.size())
            section = g.pipes[pos].section;
        else if (type == tv::EntryBend && pos < g.bends.size())
            section = g.bends[pos].section;
        else
            continue;
        if (section < 0 || static_cast<std::size_t>(section) >= g.pipeSections.size())
            continue;  // the walk reports the bad index
        if (seen[static_cast<std::size_t>(section)])
            continue;
        seen[static_cast<std::size_t>(section)] = true;
        float d = 2.0f * g.pipeSections[static_cast<std::size_t>(section)].radius;
        // A linear search with tolerance, so two sections whose diameters differ by at most
        // 1.1920929e-6 share one item.
        bool known = std::any_of(diameters.begin(), diameters.end(),
                                 [&](float x) { return std::fabs(x - d) <= 1.1920929e-6f; });
        if (!known)
            diameters.push_back(d);
    }
    std::sort(diameters.begin(), diameters.end());
}

namespace {

// Item counts come from the file; a category holds at most what an int16 counts.
std::int32_t cappedCount(std::int64_t n) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, 32767)); }

// The pipe-section items carry half their outside diameter for the diameter
// range of the show/hide and painting lists; the beam sections that follow carry none.
void sectionHalfDiameters(Category& category, const GeometryTables& g, std::size_t pipeItems)
{
    // One slot per item. Beam-section items and rejected radii stay empty.
    category.halfDiameters.assign(static_cast<std::size_t>(category.ItemCount()), std::nullopt);
    for (std::size_t k = 0; k < pipeItems && k < category.halfDiameters.size(); ++k) {
        const double r = g.pipeSections[k].radius;
        // Non-finite radii and radii of magnitude 1e9 or more are left empty, so the int32
        // conversion cannot overflow. The conversion truncates, e.g. 57.15 becomes 57.
        if (std::isfinite(r) && std::fabs(r) < 1e9)
            category.halfDiameters[k] = static_cast<std::int32_t>(r);
    }
}

std::vector<std::string> namesOf(const NameTable& table, std::int32_t count)
{
    std::vector<std::string> names;
    for (std::int32_t k = 0; k < count; ++k)
        names.push_back(tv::ansiToUtf8(table.name(k)));
    return names;
}

} // namespace

// The order of the add calls fixes the category slots. Slots 0–3 hold systems, load groups,
// sections and materials, which SetCategories writes by index. Seismic groups, when present, take
// slot 4, and the outside diameters take the next slot. Every category is sized for entryCount
// elements.
void ModelAssembler::CreateCategories()
{
    const GeometryTables& g = tb.g;
    const std::int32_t n = g.entryCount;
    auto add = [&](CategoryTitle kind, std::vector<std::string> names) {
        model.categories.push_back(std::make_shared<Category>(kind, std::move(names), n));
    };

    std::vector<std::string> systems;
    const std::string& text = t.head.systemNames;
    std::size_t from = 0;
    // The system names are consecutive NUL-terminated strings. Once the text runs out or a name
    // lacks its terminator, every remaining system gets an empty name, so the list always has the
    // capped count. For example, "A\0B\0" with count 3 gives "A", "B", "".
    for (std::int32_t k = 0; k < cappedCount(t.head.systemCount); ++k) {
        std::size_t end = from < text.size() ? text.find('\0', from) : std::string::npos;
        if (from >= text.size() || end == std::string::npos) {
            systems.emplace_back();
            continue;
        }
        systems.push_back(tv::ansiToUtf8(std::string_view(text).substr(from, end - from)));
        from = end + 1;
    }
    add(CategoryTitle::PipingSystems, std::move(systems));
    add(CategoryTitle::LoadGroup, namesOf(g.loadGroupNames, cappedCount(g.loadGroupCount)));

    // Pipe sections come first and beam sections follow. AddElement therefore numbers a beam
    // section's item after all pipe sections.
    std::vector<std::string> sections = namesOf(g.pipeSectionNames, cappedCount(static_cast<std::int64_t>(g.pipeSections.size())));
    for (auto& name : namesOf(g.beamSectionNames, cappedCount(static_cast<std::int64_t>(g.beamSections.size()))))
        sections.push_back(std::move(name));
    if (sections.size() > 32767)
        sections.resize(32767);
    // Half diameters are set only for pipe-section items that survived the 32767 cap.
    const std::size_t pipeSectionItems = std::min(sections.size(), g.pipeSections.size());
    add(CategoryTitle::Sections, std::move(sections));
    // back() is the Sections category just added.
    sectionHalfDiameters(*model.categories.back(), g, pipeSectionItems);
    add(CategoryTitle::Materials, namesOf(g.materialNames, cappedCount(g.materialNames.count)));

    bool seismic = t.supports.seismicGroups();
    if (seismic) {
        std::vector<std::string> groups;
        const auto& groupTable = t.supports.seismicGroupNames;
        for (std::int32_t k = 0; k < cappedCount(groupTable.groupCount); ++k)
            groups.push_back(tv::ansiToUtf8(groupTable.nameAt(k)));
        add(CategoryTitle::SeismicGroups, std::move(groups));
    }
    if (!diameters.empty()) {
        std::vector<std::string> names;
        for (float d : diameters) {
            char buf[64];
            // Diameters are named with three decimals, e.g. 114.3 becomes "D = 114.300".
            std::snprintf(buf, sizeof buf, "D = %0.3f", static_cast<double>(d));
            names.push_back(buf);
        }
        // Seismic groups, when present, occupy slot 4 and push the diameter category to slot 5.
        diameterSlot = seismic ? 5 : 4;
        add(CategoryTitle::OutsideDiameter, std::move(names));
    }
}

// Returns the 1-based item whose diameter matches twice the radius within tolerance, or 0 when
// none does. For example, diameters {60, 114.3} and radius 57.15 give 2.
std::int16_t ModelAssembler::DiameterValue(float radius) const
{
    for (std::size_t k = 0; k < diameters.size(); ++k)
        if (std::fabs(diameters[k] - 2.0f * radius) <= 1.1920929e-6f)
            return static_cast<std::int16_t>(k + 1);
    return 0;
}

void ModelAssembler::SetDiameterValue(std::int32_t j, float radius)
{
    // A negative slot means no diameter category exists, so nothing is written.
    if (diameterSlot < 0)
        return;
    // Neighbouring elements mostly share their radius.
    if (radius != lastRadius || lastDiameterValue < 0) {
        lastRadius = radius;
        lastDiameterValue = DiameterValue(radius);
    }
    model.categories[static_cast<std::size_t>(diameterSlot)]->elementValues[static_cast<std::size_t>(j)] =
        lastDiameterValue;
}

// Relies on CreateCategories having put systems, load groups, sections and materials in slots 0–3.
void ModelAssembler::SetCategories(std::int32_t j, std::int64_t system, std::int64_t loadGroup, std::int64_t section,
                                   std::int64_t material)
{
    auto& cats = model.categories;
    const std::size_t p = static_cast<std::size_t>(j);
    cats[0]->elementValues[p] = itemValue(system);
    cats[1]->elementValues[p] = itemValue(loadGroup);
    cats[2]->elementValues[p] = itemValue(section);
    cats[3]->elementValues[p] = itemValue(material);
}

// Each mark holds a BRCH type in its high 16 bits and a 1-based ordinal among elements of the
// mapped element type in its low 16 bits. For example, 0x00010003 means the third element of
// element type 1. Marked elements get item 1 (SBP) and all others item 2 (PIPES).
void ModelAssembler::SmallBoreValues()
{
    const auto& marks = t.categories.smallBoreMarks;
    if (marks.empty())
        return;
    // The element type each BRCH type becomes (jacket classes are never marked).
    static const std::int16_t kElementType[10] = {-1, 1, 2, 4, 5, 6, 7, 8, 3, 9};
    std::vector<std::vector<std::int32_t>> byType(15);
    for (std::int32_t i = 0; i < model.elementCount; ++i)
        byType[static_cast<std::size_t>(model.ElementType(i))].push_back(i);

    auto category = std::make_shared<Category>(CategoryTitle::SmallBorePipes,
                                               std::vector<std::string>{tv::BiText{"SBP", "ТМД"}.str(),
                                                                        tv::BiText{"PIPES", "ТРУБЫ"}.str()},
                                               model.elementCount);
    category->itemColours = {tv::hsvColour(0.0, 1.0, 1.0), tv::hsvColour(M_PI, 1.0, 1.0)};
    for (std::int32_t m : marks) {
        if (m == 0)
            continue;
        // Shifting as unsigned keeps negative marks from sign-extending. Such a mark yields a type
        // of 0x8000 or more, which is rejected below.
        const std::int32_t type = static_cast<std::int32_t>(static_cast<std::uint32_t>(m) >> 16);
        const std::int32_t ordinal = m & 0xffff;
        if (type < 1 || type > 9 || ordinal < 1)
            continue;
        const auto& list = byType[static_cast<std::size_t>(kElementType[type])];
        // Ordinals beyond the number of elements of that type are ignored.
        if (static_cast<std::size_t>(ordinal) <= list.size())
            category->elementValues[static_cast<std::size_t>(list[static_cast<std::size_t>(ordinal) - 1])] = 1;
    }
    for (auto& v : category->elementValues)
        if (v != 1)
            v = 2;
    model.categories.push_back(category);
}

// Runs only when there is exactly one value per entry. The items are the distinct values in
// ascending order, named as Roman numerals.
void ModelAssembler::SeismicCategoryValues()
{
    const auto& values = t.categories.seismicCategories;
    const std::int32_t n = model.elementCount;
    if (values.empty() || static_cast<std::int64_t>(values.size()) != tb.g.entryCount)
        return;
    std::vector<std::int32_t> distinct(values.begin(), values.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // More distinct values than an int16 can count means no category is added.
    if (distinct.size() > 32767)
        return;
    std::vector<std::string> names;
    for (std::int32_t v : distinct)
        names.push_back(tv::romanNumeral(v));
    auto category = std::make_shared<Category>(CategoryTitle::SeismicCategory, std::move(names), n);
    // Element j was created by entry j + 1; it takes the item of that entry's
    // value. The final branch-end point has none.
    for (std::int32_t j = 0; j + 1 < n; ++j) {
        std::int32_t v = values[static_cast<std::size_t>(j) + 1];
        // lower_bound always finds v, because distinct was built from these same values.
        auto it = std::lower_bound(distinct.begin(), distinct.end(), v);
        category->elementValues[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(it - distinct.begin() + 1);
    }
    model.categories.push_back(category);
}
