#pragma once
// The model's layers of the main picture's frame: elements, supports and tees in
// every drawing style, node points and labels, support labels, the picking
// names, and the queries the view asks about the model. Everything derived from
// the model (bounds, depth offset, blink candidates) is worked out once per load
// in Refresh(); the pictures are made from the elements' parameters into batches
// and display lists, remade only when what is shown changes.

#include "render/scene/DeformedShapeLayer.h"
#include "display/DisplayState.h"
#include "render/scene/LegendLayer.h"
#include "render/scene/SceneLayers.h"
#include "geometry/elements/LineBatch.h"
#include "geometry/elements/MeshBatch.h"
#include "render/elements/MeshBuffer.h"
#include "render/scene/SolidBatches.h"

#include <array>
#include <cstdint>
#include <vector>

class Plant;
class Element;

namespace tv {

class DimensionLayer;

class ModelScene : public SceneLayers {
public:
    // The display values (blink state) come from `display`; null keeps its own.
    explicit ModelScene(Plant& model, const DisplayState* display = nullptr);

    // Recomputes what the queries answer; call after every load or mesh rebuild.
    void Refresh();
    // New side count, bend segment count, valve style (of `draw`) and default
    // radius: the model takes them and, when it has elements, rebuilds the
    // meshes of both element copies.
    void ApplyMeshSettings(const ElementDrawSettings& draw, float defaultRadius);

    // --- queries ----------------------------------------------------------
    bool Bounds(double& size, std::array<double, 3>& centre) const override;
    bool ShowsMarker() const override;
    float DepthOffset() const override { return depthOffset; }
    float SmallestElementSize() const override { return smallestSize; }
    bool NodePoint(int index, std::array<double, 3>& point) const override;
    int NodeCount() const override;
    std::string NodeLabel(int index) const override;
    bool HasValves() const override { return hasValves; }
    bool HasFaultySupports() const override { return hasFaultySupports; }
    void ToggleBlinkPhase() override;
    void ResetBlinkPhase() override;
    // The chosen HELB case and the blink of its marks.
    bool HelbCaseChosen() const override;
    void ToggleHelbPhase() override;
    bool MoveLegend(int dx, int dy) override;
    bool ResizeGradientLegend(int steps) override;
    void ResetFirstLegend(int width) override { legends.first = {width - 350, 15, 100}; }
    LegendLayer& Legends() { return legends; }
    // Valves are in the dark half of their blink.
    bool ValvesBlinkedOut() const { return !valvePhase; }
    // How the GL calls beyond OpenGL 1.1 are looked up: in the current Qt
    // context unless a drawer without one (the headless renderer) gives its own.
    void SetGlLookup(render::GlLookup lookup) { glLookup = std::move(lookup); }
    // The solid styles' triangles are held by the context as buffer objects
    // (false when it has none, and they are drawn from the program's arrays).
    bool SolidsInBuffers() const { return solidUploaded; }

    // --- layers -------------------------------------------------------------
    void DrawModel(const SceneParams& scene) override;
    void DrawNodePoints(const SceneParams& scene) override;
    void DrawIntersectionPoints(const SceneParams& scene) override;
    void DrawLabels(const SceneParams& scene) override;
    void DrawSupportLabels(const SceneParams& scene, bool markerTexts) override;
    void DrawLegends(const SceneParams& scene, int width, int height) override;
    void DrawForPicking(bool elements) override;
    void DrawResults(const SceneParams& scene, int resultDisplayMode) override;
    // The deformed shapes of modes 1 and 6 and their gradient legend.
    DeformedShapeLayer& DeformedShape() { return deformedShape; }

    // The dimensions drawn and picked with the model; null draws none. Not owned.
    void SetDimensionLayer(DimensionLayer* layer) { dimensionLayer = layer; }
    void DrawDimensions(const SceneParams& scene) override;
    bool DrawDimensionAnchors() override;

private:
    void DrawLineModel(const SceneParams& scene);
    void DrawLineElements(const SceneParams& scene) const;
    void DrawLineElement(const Element& e, const SceneParams& scene) const;
    // Fills the line batch and the list of elements drawn one by one.
    void RebuildLineBatch(const SceneParams& scene);
    // A digest of everything the line model's picture depends on; the cached
    // display list is recompiled when it changes.
    std::uint64_t LineModelKey(const SceneParams& scene) const;
    // The digest of the elements' display state shared by the cached pictures.
    std::uint64_t DisplayDigest(const SceneParams& scene, int detail) const;
    // Calls the display list, compiling it from `draw` first when needed.
    template <class Draw>
    static void CallCachedList(unsigned& list, const void*& listContext, bool& compiled, Draw draw);
    void DrawVolumeModel(const SceneParams& scene);
    void DrawSupports(bool lineModel, float pixelScale);
    void DrawTees(const SceneParams& scene);
    // The element is drawn now (shown, and not a valve in the dark half of its blink).
    bool Drawn(const Element* e) const;
    // The node of element i is drawn as a point or label.
    bool NodeVisible(int index, bool internalNodes) const;

    Plant& model;
    DimensionLayer* dimensionLayer = nullptr;
    const DisplayState* display;
    DisplayState ownDisplay;

    bool hasBounds = false;
    double size = 0.0;
    std::array<double, 3> centre{0.0, 0.0, 0.0};
    float depthOffset = 0.0f;
    float smallestSize = 10000.0f;
    bool hasValves = false;
    bool hasFaultySupports = false;
    bool valvePhase = true;
    LegendLayer legends;

    // The line model: its plain segments batched by width and compiled into a
    // display list of the view's context; the rest drawn element by element.
    LineBatch lineBatch;
    LineBatch viewBatch;
    std::vector<int> directElements;
    std::vector<ElementMesh> directMeshes;   // the coarse mesh of each of directElements
    unsigned lineList = 0;
    const void* lineListContext = nullptr;
    std::uint64_t lineListKey = 0;
    bool lineListValid = false;
    bool lineListCompiled = false;
    // The solid styles' batches; the triangle batches go to the context as
    // buffer objects and are let go once the buffers hold them. The valves
    // have their own, as they blink.
    SolidBatches solidBatches;
    render::MeshBuffer solidBuffer;
    render::MeshBuffer valveBuffer;
    const void* solidBufferContext = nullptr;
    render::GlLookup glLookup;  // empty: the current Qt context's
    render::GlBufferCalls bufferCalls;
    bool bufferCallsFound = false;
    bool solidUploaded = false;
    bool valvesUploaded = false;
    unsigned solidList = 0;
    const void* solidListContext = nullptr;
    std::uint64_t solidKey = 0;
    bool solidValid = false;
    bool solidCompiled = false;
    unsigned valveList = 0;
    const void* valveListContext = nullptr;
    bool valveCompiled = false;
    unsigned jacketList = 0;
    const void* jacketListContext = nullptr;
    bool jacketCompiled = false;
    std::uint64_t geometryVersion = 0;

    DeformedShapeLayer deformedShape;
};

// The line-model colour of an element kind: beams and rigid elements have their
// own, every other kind takes the base line colour.
std::array<float, 3> LineModelColour(int type, const std::array<float, 3>& base);

} // namespace tv
