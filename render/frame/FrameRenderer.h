#pragma once
// The main picture of a plant, drawn into the current OpenGL context at the
// camera's size: the axes tripod and the marker, the scene's layers in order
// (model, selection, node points and labels, marks, dimensions, results,
// annotations, marked objects), the captions and the legends. It owns what it
// builds in the context (the fonts' and the overlays' display lists) and the
// polygon state the style commands set; the context, the camera, the scene and
// the display values are the caller's.

#include "render/fonts/BitmapFont.h"
#include "render/scene/DrawStyle.h"
#include "render/frame/GLStateMemory.h"
#include "render/frame/ViewSettings.h"
#include "render/scene/SceneLayers.h"

#include <QImage>

#include <array>

class Plant;
class PickedElements;

namespace tv {

class Camera;
class CaptionLayer;
struct DisplayState;
struct ModelSelection;

// What one frame shows besides the scene and the display values; the caller
// fills it before each frame.
struct FrameState {
    int drawStyle = StyleSolid;
    // A held arrow key: the caller has switched lighting and the depth test off,
    // and the model is drawn without its lit colours.
    bool fastDrawing = false;
    // The user is turning or moving the model.
    bool rotating = false;
    // The solid styles draw the line model (the first frame of a large plant).
    bool lineModelOnly = false;
    // An animation runs: no node points or labels, the undeformed model as the
    // animation settings say.
    bool animationRunning = false;
    // The hovered and the first picked object get a green sphere (-1 for none).
    bool marksShown = false;
    int hoveredObject = -1;
    int pickedObject = -1;
    bool axesVisible = true;
    int axesX = 0;   // the tripod's lower-left corner, pixels from the lower left
    int axesY = 0;
    // The background is white (as for the clipboard) instead of the settings' colour.
    bool white = false;
    // Captions get their frame, leader and background.
    bool captionFrame = true;
    // The node marked by the find command (-1 for none), the entries marked from
    // the results table and the elements of the Select mode; null for none.
    int markedNode = -1;
    const ModelSelection* markedEntries = nullptr;
    const PickedElements* selectedElements = nullptr;
};

class FrameRenderer {
public:
    FrameRenderer() { SetSettings(settings); }
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Sets up the current context as every frame expects it (lights, material,
    // depth test) and builds the fonts and overlay lists in it, then replays the
    // recorded polygon state.
    void InitContext();
    // Deletes the fonts' lists (the context that built them must be current).
    void ReleaseContext();
    // Lights, lighting, depth test, colour material, material and pixel alignment.
    static void SetCommonState();

    // What is drawn; none of them is owned. A null scene or model draws no plant.
    void SetLayers(SceneLayers* l) { layers = l; }
    SceneLayers* Layers() const { return layers; }
    void SetModel(const Plant* m) { model = m; }
    void SetCaptionLayer(CaptionLayer* l) { captions = l; }
    // Colours, label shift, caps and the other stored choices the frame reads.
    void SetSettings(const ViewSettings& s);
    const ViewSettings& Settings() const { return settings; }
    // The settings' background as a clear colour (alpha 0).
    const std::array<float, 4>& ClearColour() const { return clearColour; }

    // The polygon state the style and shading commands set; every drawing
    // target gets it replayed.
    GLStateMemory& GLState() { return glState; }
    const GLStateMemory& GLState() const { return glState; }

    unsigned AxisFontBase() const { return axisFont.Base(); }
    unsigned LabelFontBase() const { return labelFont.Base(); }

    // Clears the target and draws the marker and the axes tripod, then loads
    // the scene's projection and rotation (without the centre).
    void DrawBackground(const Camera& camera, bool showMarker, const FrameState& state) const;
    // One whole frame on the current drawing target, with the camera's size. The
    // clear colour is the caller's (see ClearColour); white clears in white.
    void Draw(const Camera& camera, const DisplayState& display, const FrameState& state);
    // Screen pixels per model unit of the last frame.
    float SymbolPixelScale() const { return symbolPixelScale; }
    // Pixels of the current drawing target (OpenGL rows, bottom-up) as a top-down image.
    static QImage ReadPixels(int x, int y, int width, int height);

private:
    // The context of one frame.
    struct Pass {
        const Camera& camera;
        const DisplayState& display;
        const FrameState& state;
        SceneParams params;
    };
    void BuildOverlayLists();
    void DrawModelLayer(const Pass& f);
    void DrawModel(const Pass& f, int style);
    void DrawSelectionLayer(const Pass& f);
    void DrawNodePointsLayer(const Pass& f);
    void DrawIntersectionLayer(const Pass& f);
    void DrawLabelsLayer(const Pass& f);
    void DrawMarksLayer(const Pass& f);
    void DrawDimensionsLayer(const Pass& f);
    void DrawResultLayer(const Pass& f);
    // How far toward the viewer the result layer of mode m is moved.
    double ResultLayerOffset(const Pass& f, int m) const;
    void DrawMarkedObjectsLayer(const Pass& f);
    void DrawCaptionsLayer(const Pass& f);
    // FrameRendererMarks.cpp: the highlight of the Select mode's elements, the
    // find command's node and the entries marked from the results table.
    void DrawSelectedElements(const Pass& f);
    void DrawMarkedNode(const Pass& f);
    void DrawMarkedEntries(const Pass& f);

    SceneLayers* layers = nullptr;
    const Plant* model = nullptr;
    CaptionLayer* captions = nullptr;
    ViewSettings settings;
    std::array<float, 4> clearColour{1.0f, 1.0f, 1.0f, 0.0f};
    std::array<float, 3> baseLineColour{0.0f, 0.0f, 0.0f};
    std::array<float, 3> nodeLabelColour{0.8f, 0.3f, 0.3f};
    GLStateMemory glState;
    BitmapFont axisFont;
    BitmapFont labelFont;
    bool amdRenderer = false;
    float symbolPixelScale = 1.0f;
};

}  // namespace tv
