#pragma once
// The supports' tube extruder (spring coils, force arrows) backed by GLE's
// poly-cone through CGlePolyConeWrapper.

namespace tv {

// Hands the supports a factory that extrudes their tubes with GLE. Process-wide;
// calling it again changes nothing.
void InstallGleSupportTubes();

} // namespace tv
