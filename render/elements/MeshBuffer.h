#pragma once
// A solid batch handed to the current GL context once, as buffer objects, so
// that every later frame draws it without passing its arrays again and the
// program need not keep its own copy.

#include "geometry/elements/MeshBatch.h"
#include "render/elements/GlBufferCalls.h"

#include <cstddef>

namespace tv::render {

class MeshBuffer {
public:
    // Copies `batch` into buffer objects of the current context (made on the
    // first upload) through `calls`, that context's. False, with nothing kept,
    // when the context has no buffer objects: the caller then draws the batch itself.
    bool Upload(const MeshBatch& batch, const GlBufferCalls& calls);
    // One glDrawElements(GL_TRIANGLES) of what was uploaded; the caller's
    // client arrays and buffer bindings are kept.
    void Draw() const;
    // Forgets the buffers without deleting them (their context is gone).
    void Forget();
    bool Empty() const { return indexCount == 0; }

private:
    GlBufferCalls gl;
    // Vertices, normals and colours, each a buffer of its own: one buffer made
    // empty first and filled after would be cleared for nothing.
    unsigned arrays[3] = {0, 0, 0};
    unsigned elements = 0;  // triangle corners
    int indexCount = 0;
};

} // namespace tv::render
