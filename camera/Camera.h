#pragma once
// The view's camera: rotation angles, zoom, pan, centre of rotation and projection,
// with the values derived from them and the history that Undo walks back.
// Plain arithmetic, no window and no OpenGL, so every rule can be checked alone.

#include <array>
#include <cstddef>
#include <vector>

namespace tv {

// One remembered camera state (what Undo restores).
struct CameraState {
    double scale = 1.0;
    float panX = 0.0f;
    float panY = 0.0f;
    int theta = 25;
    int phi = 45;
    std::array<double, 3> centre{0.0, 0.0, 0.0};
};

// Ring of the last 50 camera states; the oldest is dropped when it is full.
class CameraHistory {
public:
    static constexpr std::size_t capacity = 50;

    void Push(const CameraState& state);
    // Takes the newest state; false when the ring is empty.
    bool Pop(CameraState& state);
    bool Empty() const { return count == 0; }
    std::size_t Size() const { return count; }

private:
    std::array<CameraState, capacity> ring{};
    std::size_t next = 0;   // slot the next push writes
    std::size_t count = 0;
};

// Box of the orthographic projection and the perspective parameters.
struct Projection {
    bool orthographic = true;
    double left = -1, right = 1, bottom = -1, top = 1;
    double nearValue = 10, farValue = -10;   // orthographic: near is in front (+), far behind
    double fovY = 50, aspect = 1;            // perspective
    double eyeDistance = 3;                  // perspective: the eye moves back by this
};

class Camera {
public:
    Camera() { UpdateExtents(); }

    // --- state -------------------------------------------------------------
    int phi = 45;          // degrees about Z, 0..359
    int theta = 25;        // degrees of tilt, -95..95
    double scale = 1.0;    // 1 shows the whole model; smaller enlarges
    double halfSize = 1.0;
    double pixelsPerUnit = 1.0;
    float panX = 0.0f;     // pixels at scale 1
    float panY = 0.0f;
    std::array<double, 3> centre{0.0, 0.0, 0.0};
    bool orthographic = true;
    float zoomFactor = 1.4142135f;
    int width = 0;         // client size in pixels
    int height = 0;

    // --- derived values (UpdateExtents) -----------------------------------
    double extent = 1.0;
    double extentX = 1.0;
    double extentY = 1.0;
    double depthExtent = 200.0;
    double panUnitsX = 0.0;   // pan in model units
    double panUnitsY = 0.0;

    void UpdateExtents();
    // Screen pixels per model unit: the status bar's scale and the symbols' scale.
    double PixelScale() const { return pixelsPerUnit / scale; }

    CameraState State() const;
    void Restore(const CameraState& state);

    // --- history -----------------------------------------------------------
    void PushHistory();
    // Restores the newest remembered state; false when there is none.
    bool Undo();
    bool UndoAvailable() const { return !history.Empty(); }
    CameraHistory& History() { return history; }

    // --- window ------------------------------------------------------------
    // New client size; ignored when either side is 0 or negative. Keeps the pan in model units.
    bool Resize(int width, int height);
    // Fits the camera to a model of the given overall size; ignored for size <= 0.
    void FitToModel(double size, const std::array<double, 3>& modelCentre);
    // Scale 1, pan 0, then fit to the model.
    void ShowWholeModel(double size, const std::array<double, 3>& modelCentre);

    // --- steps (each pushes the history first) -----------------------------
    void RotateLeft(int step);
    void RotateRight(int step);
    void RotateUp(int step);
    void RotateDown(int step);
    void MoveLeft(int pixels);
    void MoveRight(int pixels);
    void MoveUp(int pixels);
    void MoveDown(int pixels);

    // One of the four sub-steps of a keyboard or menu zoom.
    void ZoomInSubStep();
    void ZoomOutSubStep();
    // One of the two sub-steps of a wheel notch. (a, b): window centre minus cursor,
    // in pixels; towardUser zooms out. The point under the cursor stays put.
    void WheelSubStep(int a, int b, bool towardUser);
    // Zoom onto (or out of) a rubber band from (x0, y0) to (x1, y1) in window
    // pixels, y downwards. False (and nothing changes) when the band is 25 pixels
    // or less in width or height.
    bool BandZoom(int x0, int y0, int x1, int y1);

    // Fixed views; pan and scale untouched except by Reset.
    void SetView(int newPhi, int newTheta);
    void Reset();

    // The projection of the current state.
    Projection CurrentProjection() const;

private:
    CameraHistory history;
};

// Automatic centre from the node points a selection pass found: per axis
// maximum - |maximum - minimum| / 2. False when there are no points.
bool AutomaticCentre(const std::vector<std::array<double, 3>>& points, std::array<double, 3>& centre);

// The growing step of a held arrow key: the step grows by the setting after the
// third step, and each later growth waits s + 2 steps longer.
class RepeatedRotation {
public:
    explicit RepeatedRotation(int settingStep) : setting(settingStep), step(settingStep) {}
    int Step() const { return step; }
    // Call after each rotation step.
    void Advance();

private:
    int setting;
    int step;
    int counter = 0;
};

// What a mouse drag in the rotate mode does: which rotation and by how much.
struct DragRotation {
    enum Kind { None, Left, Right, Up, Down } kind = None;
    int step = 0;
};
// dx, dy: previous position minus the new one; rotationSetting 0 counts as 5.
DragRotation RotationForDrag(int dx, int dy, int rotationSetting);
// A drag movement below 2 x the rotation step (pixels) in both directions is ignored.
bool DragMovementCounts(int dx, int dy, int rotationSetting);

}  // namespace tv
