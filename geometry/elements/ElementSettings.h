#pragma once
// What the element family takes from the program settings. The settings record
// lives elsewhere; each document keeps its own copy of these values with its
// display state and hands it to the element operations, batches and painters,
// so the geometry stays free of the record and two documents never share one.

namespace tv {

struct ElementDrawSettings {
    float lineWidth = 1.0f;     // line width of the line model
    int pipeSides = 36;         // side count setting of tube meshes
    int bendSegments = 18;      // bend approximation setting
    bool valvesAsBow = false;   // "Show valves as bow"
};

} // namespace tv
