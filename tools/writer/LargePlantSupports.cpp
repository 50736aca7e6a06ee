/*
 * Sorts support spots into anchors, restraints, springs, rod hangers, struts and snubbers, writes
 * one section for each kind that has records, in a fixed order, and stores the six counts in the
 * summary. Branch ends become anchors. Every other spot takes a running number k, and k alone
 * picks its kind.
 */
#include "tools/writer/LargePlantSupports.h"

#include "tools/writer/SupportWriter.h"

#include <string>

namespace tvw {

void writeLargePlantSupports(ResultsFileWriter& w, const std::vector<SupportSpot>& spots, std::int32_t up,
                             LargePlantSummary& s)
{
    std::vector<AnchorRecord> anchors;
    std::vector<RestraintRecord> restraints;
    std::vector<SpringRecord> springs;
    std::vector<RodHangerRecord> rods;
    std::vector<DirectedRecord> struts, snubbers;
    std::int32_t c = 0;
    for (const SupportSpot& spot : spots) {
        const std::int32_t node = spot.node;
        const std::int32_t along = spot.along;
        if (spot.branchEnd) {
            // Anchor names count anchors from A-1, separately from the S- numbers.
            anchors.push_back({node, 0, 0, "A-" + std::to_string(anchors.size() + 1)});
            continue;
        }
        const std::int32_t k = c++;
        std::string name = "S-" + std::to_string(k + 1);
        // k % 96 == 1 and k % 192 == 7 fall on k % 24 values of 1 and 7, which the switch leaves
        // empty, so struts and snubbers take spots that would otherwise get no support.
        if (k % 96 == 1) {
            // Directions are made 0-based; a strut uses the up index when it is positive, and
            // otherwise the pipe's own direction.
            struts.push_back({node, 0, (up > 0 ? up : along) - 1, {0, 0, 0}, name});
        } else if (k % 192 == 7) {
            snubbers.push_back({node, 0, along - 1, {0, 0, 0}, name});
        } else {
            switch (k % 24) {
            case 0:
            case 6:
            case 12:
            case 18: {
                RestraintRecord r;
                r.node = node;
                // Types cycle every six restraints: k = 0, 6, 12, 18, 24, 30 give 1 to 6, then k =
                // 36 gives 1 again.
                r.type = 1 + (k / 6) % 6;
                r.name = name;
                restraints.push_back(r);
                break;
            }
            case 3:
            case 15: {
                RestraintRecord r;
                r.node = node;
                r.type = 7;
                r.direction = along;
                r.name = name;
                restraints.push_back(r);
                break;
            }
            case 9:
                // First value 12000 + 10 (k % 50), e.g. 12090 for k = 9.
                springs.push_back({node, 0, 1, {12000.f + 10.f * (k % 50), 85.f, 0, 0, 0}, name});
                break;
            case 21:
                rods.push_back({node, 0, 1 + k % 2, name});
                break;
            default:
                break;
            }
        }
    }
    if (!anchors.empty())
        w.section("ANCH", anchorBody(anchors));
    if (!restraints.empty())
        w.section("RSTR", restraintBody(restraints));
    if (!springs.empty())
        w.section("SPRH", springBody(springs));
    if (!rods.empty())
        w.section("RODH", rodHangerBody(rods));
    if (!struts.empty())
        w.section("STRT", strutBody(struts));
    if (!snubbers.empty())
        w.section("SNUB", snubberBody(snubbers));
    s.anchors = static_cast<std::int32_t>(anchors.size());
    s.restraints = static_cast<std::int32_t>(restraints.size());
    s.springs = static_cast<std::int32_t>(springs.size());
    s.rodHangers = static_cast<std::int32_t>(rods.size());
    s.struts = static_cast<std::int32_t>(struts.size());
    s.snubbers = static_cast<std::int32_t>(snubbers.size());
}

} // namespace tvw
