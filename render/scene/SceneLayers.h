#pragma once
// What the main picture's frame draws, layer by layer. The frame renderer sets up
// the matrices and OpenGL state of each layer and then hands it to the owner of its content
// (model, selection, dimensions, annotations, legends). A layer without an owner
// draws nothing; each owner overrides only what it has.

#include "model/DisplacementOptions.h"

#include <array>
#include <string>

namespace tv {

// The scene and the drawing parameters of one frame.
struct SceneParams {
    int drawStyle = 3;                  // 0 line model, 1 front wireframe, 2 wireframe, 3 solid
    float symbolPixelScale = 1.0f;      // screen pixels per model unit
    bool orthographic = true;           // the scale holds everywhere in the picture
    unsigned fontBase = 0;              // bitmap-font list base of the labels
    unsigned legendFontBase = 0;        // bitmap-font list base of the legends (the first set)
    bool caps = true;
    bool stressMode = false;            // stresses are shown
    bool teeFlag = true;                // tees are drawn
    bool showInternalNodes = false;
    std::array<float, 3> baseLineColour{0.0f, 0.0f, 0.0f};
    std::array<float, 3> labelShiftUnits{0.0f, 0.0f, 0.0f};   // label shift in model units
    bool rotating = false;              // the user is turning or moving the model
    std::array<float, 3> background{1.0f, 1.0f, 1.0f};        // clear colour of the frame
    DisplacementOptions displacement;   // how deformed shapes are drawn
};

class SceneLayers {
public:
    virtual ~SceneLayers() = default;

    // --- queries ----------------------------------------------------------
    // Overall size and bounding centre of the model; false without a model.
    virtual bool Bounds(double& size, std::array<double, 3>& centre) const { return false; }
    // The red marker figure is shown.
    virtual bool ShowsMarker() const { return false; }
    // The model's depth-offset length.
    virtual float DepthOffset() const { return 0.0f; }
    // The smallest size value over the elements other than branch-end points and
    // beams; 10000 when there is none. The selection highlight sits this much nearer.
    virtual float SmallestElementSize() const { return 10000.0f; }
    // Position of node `index`; false for an invalid or hidden node.
    virtual bool NodePoint(int index, std::array<double, 3>& point) const { return false; }
    // The node list (the user-centre dialog offers it).
    virtual int NodeCount() const { return 0; }
    virtual std::string NodeLabel(int index) const { return std::string(); }
    // What the blinking commands act on.
    virtual bool HasValves() const { return false; }
    virtual bool HasFaultySupports() const { return false; }
    virtual bool HelbCaseChosen() const { return false; }
    // Blink phases (timer 111: valves and supports; timer 112233: HELB marks).
    virtual void ToggleBlinkPhase() {}
    virtual void ResetBlinkPhase() {}
    virtual void ToggleHelbPhase() {}
    // Ctrl+Shift+arrows: moves the legend shown by (dx, dy) pixels; false when no
    // legend is shown.
    virtual bool MoveLegend(int dx, int dy) { return false; }
    // Ctrl+Shift+Page Up / Page Down: the gradient legend grows or shrinks by one
    // step; false when it is not shown.
    virtual bool ResizeGradientLegend(int steps) { return false; }
    // Puts the first legend back at its place for a client this wide (width - 350, 15, interval 100).
    virtual void ResetFirstLegend(int width) {}
    // --- layers, in drawing order -------------------------------------------
    // Elements, supports and tees, in the scene's style (client arrays, colour and
    // lighting are set by the view).
    virtual void DrawModel(const SceneParams& scene) {}
    // Highlight of the selected elements.
    virtual void DrawSelection(const SceneParams& scene) {}
    // Each visible node as a point.
    virtual void DrawNodePoints(const SceneParams& scene) {}
    virtual void DrawIntersectionPoints(const SceneParams& scene) {}
    // Node labels (colour, font and depth test are set by the view).
    virtual void DrawLabels(const SceneParams& scene) {}
    // Support (and, with the tee flag, tee) names; markerTexts: their marker texts instead.
    virtual void DrawSupportLabels(const SceneParams& scene, bool markerTexts) {}
    virtual void DrawDimensions(const SceneParams& scene) {}
    // The result layer of display modes 1, 2, 3, 4 and 6.
    virtual void DrawResults(const SceneParams& scene, int resultDisplayMode) {}
    virtual void DrawAnnotations(const SceneParams& scene, int width, int height) {}
    virtual void DrawMarkedObjects(const SceneParams& scene) {}
    virtual void DrawLegends(const SceneParams& scene, int width, int height) {}

    // --- picking ------------------------------------------------------------
    // Elements or nodes, each loading its index as the name (glLoadName).
    virtual void DrawForPicking(bool elements) {}
    virtual bool DrawDimensionAnchors() { return false; }
};

}  // namespace tv
