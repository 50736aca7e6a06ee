#pragma once
// What the element family takes from the program settings and the result colour
// scales. The settings record and the scales live elsewhere; whoever owns them
// copies the values in here (on start-up and whenever the settings are applied)
// and installs the scales, so the geometry stays free of those pieces.

namespace tv {

struct ElementDrawSettings {
    float lineWidth = 1.0f;     // line width of the line model
    int pipeSides = 36;         // side count setting of tube meshes
    int bendSegments = 18;      // bend approximation setting
    bool valvesAsBow = false;   // "Show valves as bow"
};

// The one process-wide copy the element operations read.
ElementDrawSettings& elementDrawSettings();

// A colour scale: turns a value into an RGB colour.
using ColourScaleFn = void (*)(float value, float rgb[3]);

struct ElementColourScales {
    ColourScaleFn value = nullptr;   // value scale of the result displays
    ColourScaleFn stress = nullptr;  // stress colour classes
};

// The scales `PaintByValue` and `PaintByStress` use; with none installed they paint nothing.
ElementColourScales& elementColourScales();

} // namespace tv
