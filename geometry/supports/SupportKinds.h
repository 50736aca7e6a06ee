#pragma once
// Kind codes of supports and loads. They are also the component codes of the
// show/hide machinery and of the present/shown component sets.

#include <cstdint>

namespace tv {

enum SupportKind : std::uint32_t {
    kKindNone = 0,             // the plain support, which no section creates
    kKindAnchor = 0x1111,
    kKindDamper = 0x1112,
    kKindLocalWeight = 0x1113,
    kKindSpring = 0x1114,      // spring and constant hangers and supports
    kKindForce = 0x1115,
    kKindGap = 0x1116,
    kKindSupportAsAnchor = 0x1117,
    kKindSnubber = 0x1118,
    kKindRodHanger = 0x1119,
    kKindSliding = 0x1120,
    kKindGuide = 0x1121,
    kKindRestraint = 0x1122,
    kKindWeld = 0x1123,
    kKindMovementIndicator = 0x1124,
    kKindRigidStrut = 0x1125,
};

// "No value" in the result and end-point vectors of forces, restraints and snubbers.
constexpr float kNoValue = -999999.0f;

} // namespace tv
