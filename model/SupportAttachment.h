#pragma once
// Turns the support and load tables into support objects attached to the built
// elements: the class of every record, where it sits and what it receives.

#include "geometry/supports/SupportBase.h"
#include "resultsfile/BinFileTables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Plant;
class Element;

namespace tv {

// Where a support sits: element `element` gives the position, `source` (the
// same element, or the one before it when that element is a branch-end point)
// gives the direction and the size.
struct SupportAttachment {
    std::int32_t element = -1;
    const Element* at = nullptr;
    const Element* source = nullptr;
    bool viaPrevious = false;
};

// The first element with the label of NLAB node `node`; nothing for a node
// outside NLAB or a label that no element carries.
std::optional<SupportAttachment> attachToNode(const Plant& model, const GeometryTables& g, std::int32_t node);

// The size a support takes from its attachment: the radius of the source
// element (a reducer reached through a branch-end point gives its outlet
// radius), the larger of its two radii when that is zero. SupportBase::SetSize
// turns a remaining zero into 10.
float attachmentSize(const SupportAttachment& a);

// A support made from one record, with what the builder still needs after it
// is filled: its results block and record number, and whether its seismic value
// counts for the seismic-groups category.
struct PendingSupport {
    std::unique_ptr<SupportBase> support;
    std::optional<SupportResultKind> resultKind;
    std::int32_t record = 0;
    bool seismicKind = false;
    std::string label;  // 8-bit label of the element it sits on
};

// Every support of the tables, in the order the model holds them: TOUT (type 1
// only), WGHT, FORC, ANCH, WLDS, SPRH, RODH, STRT, DAMP, SNUB, DGAP, DFRC,
// RSTR, each in record order. Records that cannot be attached are left out.
std::vector<PendingSupport> createSupports(const Plant& model, const BinFileTables& t);

} // namespace tv
