#pragma once
// Information texts and short names of the support kinds, in English and Russian.

#include "text/TextLanguage.h"

namespace tv {

enum class SupportTextKind {
    Anchor,
    Damper,
    LocalWeight,
    Force,
    MovementIndicator,
    SpringHanger,
    ConstantHanger,
    ConstantHangerSupport,
    SpringSupport,
    Gap,
    Support,
    Snubber,
    RodHanger,
    Sliding,
    Guide,
    Restraint,
    Weld,
    RigidStrut,
};

struct SupportTexts {
    BiText named;      // printf form with the support's name for %s
    BiText unnamed;    // the form for a support without a name
    BiText shortName;
};

const SupportTexts& supportTexts(SupportTextKind kind);

// Language 1 is English, every other value Russian.
inline const char* pickLanguage(const BiText& text, int language) { return language == 1 ? text.en : text.ru; }

} // namespace tv
