#pragma once
// What the model builder needs to turn a support record into a support object:
// the class a record becomes, its count, a restraint's direction and marks, and
// the result text as the information window shows it.

#include "geometry/supports/SupportBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// A DIRV vector by its 0-based index; nothing when the index is outside the table.
using DirectionLookup = std::function<std::optional<SVec3>(int index)>;

// ANCH: a non-zero third integer makes a support acting as anchor.
std::unique_ptr<SupportBase> makeAnchorSupport(int asSupport);

// SPRH: the third integer (> 0 hanger, < 0 support; magnitude 1 single, 2 or
// more double) and the second spring value (non-zero variable, zero constant).
// Nothing for a third integer of 0, which names neither.
std::unique_ptr<SupportBase> makeSpringSupport(int countAndSide, float springValue);

// RODH: count 1 single, 2 or more double; 0 or negative keeps the default.
std::unique_ptr<SupportBase> makeRodHanger(int count);

// RSTR: the restraint's class, marks and own direction.
struct RestraintRecord {
    int type = 0;        // 1..6 an axis (4..6 rotational), 7 a guide
    int direction = 0;   // 0 none, k > 0 DIRV k as local axis, k < 0 DIRV -k itself
    int sense = 0;       // 0 or 3 both, 2 one sense, other the other sense
};
// RstrSpt flag bits of a record (rotational, positive-only, negative-only).
int restraintFlags(const RestraintRecord& r);
// The unit direction of a restraint (for a guide, its guide vector); nothing
// when the record names a DIRV vector that does not exist.
std::optional<SVec3> restraintDirection(const RestraintRecord& r, const DirectionLookup& dirv);
// GuidSpt, SlidSpt or RstrSpt with its flags and vector set; nothing when its
// direction cannot be found.
std::unique_ptr<SupportBase> makeRestraint(const RestraintRecord& r, const DirectionLookup& dirv);

// A result text from SUP_RES: preceded by CR LF, every CR in it becoming CR LF.
std::string supportResultText(std::string_view raw);

} // namespace tv
