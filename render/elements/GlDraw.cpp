/*
 * Helpers for fixed-function OpenGL drawing: binding an element mesh's arrays and drawing them by
 * index or by range, turning the current matrix so its z axis lies along a direction, and building
 * spheres, cylinders and tori. DrawIndexed and DrawArrays change only the colour client array,
 * switching it off for a draw without colours and on again after. The quadric shapes make and
 * delete a GLU quadric on each call.
 */
#include "render/elements/GlDraw.h"

#include <GL/glu.h>

#include <cmath>

namespace tv::gl {

void BindMesh(const ElementMesh& mesh)
{
    glVertexPointer(3, GL_FLOAT, 0, mesh.Vertices());
    glNormalPointer(GL_FLOAT, 0, mesh.Normals());
    glColorPointer(mesh.ColourComponents(), GL_FLOAT, 0, mesh.Colours());
}

void DrawIndexed(const ElementMesh& mesh, GLenum mode, bool colours)
{
    if (mesh.Empty() || mesh.IndexCount() == 0)
        return;
    BindMesh(mesh);
    if (!colours)
        glDisableClientState(GL_COLOR_ARRAY);
    glDrawElements(mode, mesh.IndexCount(), GL_UNSIGNED_INT, mesh.Indices());
    if (!colours)
        glEnableClientState(GL_COLOR_ARRAY);
}

void DrawArrays(const ElementMesh& mesh, GLenum mode, int first, int count, bool colours)
{
    // With 10 vertices, first 8 and count 3 would reach vertex 11, so nothing is drawn.
    if (first < 0 || count <= 0 || first + count > mesh.VertexCount())
        return;
    BindMesh(mesh);
    if (!colours)
        glDisableClientState(GL_COLOR_ARRAY);
    glDrawArrays(mode, first, count);
    if (!colours)
        glEnableClientState(GL_COLOR_ARRAY);
}

void TurnZOnto(const Vec3& dIn)
{
    if (isZero(dIn))
        return;
    const Vec3 d = normalised(dIn);
    const Vec3 z(0.0f, 0.0f, 1.0f);
    const Vec3 axis = cross(z, d);
    // For a unit d, d.z is the cosine of its angle to z; clamping keeps rounding past ±1 from
    // giving NaN in acos, and the factor turns radians into degrees.
    const float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.z))) * 57.29578f;
    // A zero cross product means d lies along z: nothing to turn for +z, a half turn about x for
    // -z.
    if (isZero(axis)) {
        if (d.z < 0.0f)
            glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        return;
    }
    // Turning about z × d by that angle takes z onto d: d = (1,0,0) gives axis (0,1,0) and 90
    // degrees.
    glRotatef(angle, axis.x, axis.y, axis.z);
}

void Sphere(float radius, int slices, int stacks)
{
    // When no quadric can be made, nothing is drawn.
    GLUquadric* q = gluNewQuadric();
    if (!q)
        return;
    gluQuadricNormals(q, GLU_SMOOTH);
    gluSphere(q, radius, slices, stacks);
    gluDeleteQuadric(q);
}

void Cylinder(float base, float top, float height, int slices, int stacks)
{
    GLUquadric* q = gluNewQuadric();
    if (!q)
        return;
    gluQuadricNormals(q, GLU_SMOOTH);
    gluCylinder(q, base, top, height, slices, stacks);
    gluDeleteQuadric(q);
}

void Torus(float R, float rho, int rings, int facets)
{
    // A full turn split into steps: u goes round the centre circle of radius R, v round the tube
    // of radius rho.
    const float du = 6.2831853f / static_cast<float>(rings);
    const float dv = 6.2831853f / static_cast<float>(facets);
    for (int i = 0; i < rings; ++i) {
        glBegin(GL_QUAD_STRIP);
        // j runs up to facets inclusive so that each strip closes on its first pair at v equal to
        // a full turn.
        for (int j = 0; j <= facets; ++j) {
            const float v = dv * static_cast<float>(j);
            for (int k = 0; k < 2; ++k) {
                const float u = du * static_cast<float>(i + k);
                const float cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
                // The vertex minus its point R(cu, -su, 0) on the centre circle is rho times this
                // normal, so the normal points straight out of the tube.
                glNormal3f(cv * cu, -cv * su, sv);
                glVertex3f((R + rho * cv) * cu, -(R + rho * cv) * su, rho * sv);
            }
        }
        glEnd();
    }
}

} // namespace tv::gl
