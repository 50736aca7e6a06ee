#pragma once
// What the element family takes from the program settings. The settings record
// lives elsewhere; whoever owns it copies the values in here (on start-up and
// whenever the settings are applied), so the geometry stays free of it.

namespace tv {

struct ElementDrawSettings {
    float lineWidth = 1.0f;     // line width of the line model
    int pipeSides = 36;         // side count setting of tube meshes
    int bendSegments = 18;      // bend approximation setting
    bool valvesAsBow = false;   // "Show valves as bow"
};

// The one process-wide copy the element operations read.
ElementDrawSettings& elementDrawSettings();

} // namespace tv
