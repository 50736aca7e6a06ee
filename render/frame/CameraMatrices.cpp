/*
 * Multiplies the camera's projection, rotation and centre translation onto the current OpenGL
 * matrices. The Load functions reset the modelview first; the offset variant shifts along
 * eye-space Z before rotating, so the shift points at the viewer whatever the rotation.
 */
#include "render/frame/CameraMatrices.h"

#include "camera/Camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace tv {

void ApplyProjection(const Camera& camera)
{
    const Projection p = camera.CurrentProjection();
    if (p.orthographic) {
        glOrtho(p.left, p.right, p.bottom, p.top, p.nearValue, p.farValue);
        // The orthographic projection uses the reversed depth range and the perspective one the
        // normal range.
        glDepthRange(1.0, 0.0);
    } else {
        gluPerspective(p.fovY, p.aspect, p.nearValue, p.farValue);
        glDepthRange(0.0, 1.0);
        glTranslated(0.0, 0.0, -p.eyeDistance);
    }
    glTranslated(camera.panUnitsX, camera.panUnitsY, 0.0);
}

void ApplyViewRotation(const Camera& camera)
{
    glRotated(camera.theta - 90.0, 1.0, 0.0, 0.0);
    glRotated(camera.phi + 180.0, 0.0, 0.0, 1.0);
}

void LoadSceneModelview(const Camera& camera)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ApplyViewRotation(camera);
    glTranslated(-camera.centre[0], -camera.centre[1], -camera.centre[2]);
}

void LoadOffsetModelview(const Camera& camera, double towardViewer)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.0, 0.0, towardViewer);
    ApplyViewRotation(camera);
    glTranslated(-camera.centre[0], -camera.centre[1], -camera.centre[2]);
}

}  // namespace tv
