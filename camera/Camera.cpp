/*
 * Keeps the view camera's angles, zoom scale, pan and centre, and derives from them the extents
 * and projection the drawing uses. Every step that changes scale, pan or window size ends in
 * UpdateExtents, so the derived fields follow the state. Each rotation, move and band zoom first
 * pushes the current state onto a 50-slot ring, which Undo pops and Restore reapplies. Free
 * helpers compute the automatic centre, the growing step of a held key, and the rotation of a
 * mouse drag.
 */
#include "camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tv {

void CameraHistory::Push(const CameraState& state)
{
    ring[next] = state;
    // When the ring is full, next wraps onto the oldest slot, so the 51st push overwrites the
    // first.
    next = (next + 1) % capacity;
    if (count < capacity)
        ++count;
}

bool CameraHistory::Pop(CameraState& state)
{
    if (count == 0)
        return false;
    // Steps back first, so the popped slot is the newest one and is the slot the next push writes.
    next = (next + capacity - 1) % capacity;
    state = ring[next];
    --count;
    return true;
}

void Camera::UpdateExtents()
{
    extent = scale * halfSize;
    if (width > 0 && height > 0) {
        // Widens the longer window side: halfSize 5, scale 1, 800x600 gives extent 5, extentX
        // 6.67, extentY 3.75.
        extentX = extent * width / height;
        extentY = extent * height / width;
    } else {
        extentX = extentY = extent;
    }
    depthExtent = 200.0 * extent;
    panUnitsX = panX / pixelsPerUnit;
    panUnitsY = panY / pixelsPerUnit;
}

CameraState Camera::State() const
{
    CameraState s;
    s.scale = scale;
    s.panX = panX;
    s.panY = panY;
    s.theta = theta;
    s.phi = phi;
    s.centre = centre;
    return s;
}

void Camera::Restore(const CameraState& s)
{
    scale = s.scale;
    panX = s.panX;
    panY = s.panY;
    theta = s.theta;
    phi = s.phi;
    centre = s.centre;
    UpdateExtents();
}

void Camera::PushHistory() { history.Push(State()); }

bool Camera::Undo()
{
    CameraState s;
    if (!history.Pop(s))
        return false;
    Restore(s);
    return true;
}

bool Camera::Resize(int w, int h)
{
    if (w <= 0 || h <= 0)
        return false;
    // Pan is held in pixels, so it is turned into model units before pixelsPerUnit changes and
    // back after: panX 100 at 2 px/unit is 50 units, which is 200 at 4 px/unit.
    const double unitsX = panX / pixelsPerUnit;
    const double unitsY = panY / pixelsPerUnit;
    width = w;
    height = h;
    pixelsPerUnit = std::min(w, h) / (2.0 * halfSize);
    panX = static_cast<float>(unitsX * pixelsPerUnit);
    panY = static_cast<float>(unitsY * pixelsPerUnit);
    UpdateExtents();
    return true;
}

void Camera::FitToModel(double size, const std::array<double, 3>& modelCentre)
{
    if (!(size > 0.0))
        return;
    // Uses the same pixels-per-unit rule as Resize, since halfSize is size / 2.
    halfSize = size / 2.0;
    scale = 1.0;
    // Before the first resize there is no client size; the next resize sets the value.
    if (width > 0 && height > 0)
        pixelsPerUnit = std::min(width, height) / size;
    UpdateExtents();
    centre = modelCentre;
}

void Camera::ShowWholeModel(double size, const std::array<double, 3>& modelCentre)
{
    // Scale and pan are reset even when FitToModel then rejects the size; nothing is pushed to the
    // history.
    scale = 1.0;
    panX = panY = 0.0f;
    UpdateExtents();
    FitToModel(size, modelCentre);
}

void Camera::RotateLeft(int s)
{
    PushHistory();
    phi -= s;
    // Keeps phi in 0..359: phi 10 rotated left by 30 gives -20, then 340.
    if (phi < 0)
        phi += 360;
}

void Camera::RotateRight(int s)
{
    PushHistory();
    phi += s;
    if (phi > 359)
        phi -= 360;
}

void Camera::RotateUp(int s)
{
    PushHistory();
    theta -= s;
    // Clamps the tilt: theta -90 rotated up by 10 gives -100, then -95.
    if (theta < -94)
        theta = -95;
}

void Camera::RotateDown(int s)
{
    PushHistory();
    theta += s;
    if (theta > 94)
        theta = 95;
}

void Camera::MoveLeft(int p)
{
    PushHistory();
    panX -= static_cast<float>(scale * p);
    UpdateExtents();
}

void Camera::MoveRight(int p)
{
    PushHistory();
    panX += static_cast<float>(scale * p);
    UpdateExtents();
}

void Camera::MoveUp(int p)
{
    PushHistory();
    panY += static_cast<float>(scale * p);
    UpdateExtents();
}

void Camera::MoveDown(int p)
{
    PushHistory();
    panY -= static_cast<float>(scale * p);
    UpdateExtents();
}

void Camera::ZoomInSubStep()
{
    // Four sub-steps make one full zoomFactor step; with √2, four of them divide the scale by
    // 1.414.
    scale /= std::pow(static_cast<double>(zoomFactor), 0.25);
    UpdateExtents();
}

void Camera::ZoomOutSubStep()
{
    scale *= std::pow(static_cast<double>(zoomFactor), 0.25);
    UpdateExtents();
}

void Camera::WheelSubStep(int a, int b, bool towardUser)
{
    // Shifts the pan to the cursor at the old scale and back at the new one, so the net pan change
    // is a x (old - new scale): scale 1, a 100, zoom out gives +100 then -110, net -10.
    panX += static_cast<float>(scale * a);
    panY -= static_cast<float>(scale * b);
    if (towardUser)
        scale *= 1.1;
    else
        scale /= 1.1;
    panX -= static_cast<float>(scale * a);
    panY += static_cast<float>(scale * b);
    UpdateExtents();
}

bool Camera::BandZoom(int x0, int y0, int x1, int y1)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    if (std::abs(dx) <= 25 || std::abs(dy) <= 25 || width <= 0 || height <= 0)
        return false;
    // Integer halves round toward zero, as C++ division does.
    const int ox = x0 + dx / 2 - width / 2;
    const int oy = y0 + dy / 2 - height / 2;
    // Band 0,0 to 200,100 in 800x600: ox -300, oy -250, m 600/200 = 3; a downward drag then pans
    // by (+300, -250) and divides the scale by 3.
    const double m = static_cast<double>(std::min(width, height)) / std::max(std::abs(dx), std::abs(dy));
    // Pushed only after the size checks, so a rejected band leaves the history untouched.
    PushHistory();
    if (dy >= 0) {
        panX -= static_cast<float>(ox * scale);
        panY += static_cast<float>(oy * scale);
        scale /= m;
    } else {
        panX += static_cast<float>(ox * scale);
        panY -= static_cast<float>(oy * scale);
        scale *= m;
    }
    UpdateExtents();
    return true;
}

void Camera::SetView(int newPhi, int newTheta)
{
    phi = newPhi;
    theta = newTheta;
}

void Camera::Reset()
{
    scale = 1.0;
    panX = panY = 0.0f;
    phi = 45;
    theta = 25;
    UpdateExtents();
}

Projection Camera::CurrentProjection() const
{
    Projection p;
    p.orthographic = orthographic;
    if (orthographic) {
        if (width > height) {
            p.left = -extentX;
            p.right = extentX;
            p.bottom = -extent;
            p.top = extent;
        } else {
            p.left = -extent;
            p.right = extent;
            p.bottom = -extentY;
            p.top = extentY;
        }
        // The box runs from +2000 x extent in front to -2000 x extent behind.
        p.nearValue = 10.0 * depthExtent;
        p.farValue = -10.0 * depthExtent;
    } else {
        p.fovY = 50.0;
        p.aspect = height > 0 ? static_cast<double>(width) / height : 1.0;
        p.nearValue = 100.1;
        p.farValue = 1e15;
        p.eyeDistance = 3.0 * extent;
    }
    return p;
}

bool AutomaticCentre(const std::vector<std::array<double, 3>>& points, std::array<double, 3>& centre)
{
    if (points.empty())
        return false;
    std::array<double, 3> lo{1e8, 1e8, 1e8};
    std::array<double, 3> hi{-1e8, -1e8, -1e8};
    for (const auto& p : points)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    for (int k = 0; k < 3; ++k)
        centre[k] = hi[k] - std::fabs(hi[k] - lo[k]) / 2.0;
    return true;
}

void RepeatedRotation::Advance()
{
    // Setting 5: the third call raises the step to 10 and sets counter to -10, so the next growth
    // comes after 12 more calls.
    if (counter < 2) {
        ++counter;
    } else {
        step += setting;
        counter = -step;
    }
}

bool DragMovementCounts(int dx, int dy, int rotationSetting)
{
    const int limit = 2 * rotationSetting;
    // A setting of 0 gives limit 0, so every movement counts.
    return !(std::abs(dx) < limit && std::abs(dy) < limit);
}

DragRotation RotationForDrag(int dx, int dy, int rotationSetting)
{
    const int d = rotationSetting == 0 ? 5 : rotationSetting;
    DragRotation r;
    // Ties go to the vertical branch.
    if (std::abs(dy) < std::abs(dx)) {
        // The step is a multiple of d: d 5, dx 23 gives 10; dx 8 still picks Left but with step 0.
        const int f = d * (dx / (2 * d));   // integer division truncates toward zero
        if (dx > d) {
            r.kind = DragRotation::Left;
            r.step = f;
        } else if (dx < -d) {
            r.kind = DragRotation::Right;
            r.step = std::abs(f);
        }
    } else {
        const int f = d * (dy / (2 * d));
        if (dy > d) {
            r.kind = DragRotation::Up;
            r.step = f;
        } else if (dy < -d) {
            r.kind = DragRotation::Down;
            r.step = std::abs(f);
        }
    }
    return r;
}

}  // namespace tv
