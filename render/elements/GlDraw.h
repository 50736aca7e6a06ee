#pragma once
// Small OpenGL 1.1 helpers of the element drawing: client-array draws of a mesh
// with its bounds checked, GLU quadrics and the torus of the valve symbols.

#include "geometry/Vec3.h"
#include "geometry/mesh/ElementMesh.h"

#include <GL/gl.h>

namespace tv::gl {

// Points the vertex, normal and colour arrays at the mesh.
void BindMesh(const ElementMesh& mesh);
// Draws the mesh's indices (index count) in `mode`; `colours` switches the colour array.
void DrawIndexed(const ElementMesh& mesh, GLenum mode, bool colours);
// Draws `count` consecutive vertices from `first`, when they lie inside the mesh.
void DrawArrays(const ElementMesh& mesh, GLenum mode, int first, int count, bool colours);

// Rotates the current matrix so that +z points along `d` (nothing for a zero vector).
void TurnZOnto(const Vec3& d);
void Sphere(float radius, int slices, int stacks);
void Cylinder(float base, float top, float height, int slices, int stacks);
// Torus around the z axis: ring radius R, tube radius rho, as quad strips.
void Torus(float R, float rho, int rings, int facets);

} // namespace tv::gl
