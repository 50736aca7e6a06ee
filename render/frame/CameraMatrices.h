#pragma once
// The camera as OpenGL matrices: the projection, the model's rotation and the
// modelviews the frame's layers and the picking passes draw in.

namespace tv {

class Camera;

// The camera's projection onto the current projection matrix (and the eye
// distance and pan); the caller loads identity or a pick matrix first.
void ApplyProjection(const Camera& camera);
// Rotation of the model (theta - 90 about X, phi + 180 about Z) onto the current matrix.
void ApplyViewRotation(const Camera& camera);
// Modelview: identity, the rotation and the translation by minus the centre.
void LoadSceneModelview(const Camera& camera);
// Modelview: identity, a shift toward the viewer, the rotation and the centre.
void LoadOffsetModelview(const Camera& camera, double towardViewer);

}  // namespace tv
