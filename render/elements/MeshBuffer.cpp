/*
 * Uploads a MeshBatch into three array buffers (vertices, normals, colours) and one element buffer
 * through the GL function table passed in, then draws it as triangles. Upload must come first,
 * because Draw does nothing while indexCount is zero, and only a successful Upload sets it. Upload
 * and Draw both read the caller's array and element buffer bindings and bind them again
 * afterwards. Forget zeroes the names without deleting them, so the next Upload generates fresh
 * ones.
 */
#include "render/elements/MeshBuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <vector>

namespace tv::render {

bool MeshBuffer::Upload(const MeshBatch& batch, const GlBufferCalls& calls)
{
    // Zeroed first, so every early false return leaves the buffer Empty and Draw a no-op.
    indexCount = 0;
    if (!calls.Complete())
        return false;
    gl = calls;
    // Names are generated only when still zero; later uploads refill the same buffers with new
    // data.
    if (arrays[0] == 0)
        gl.genBuffers(3, arrays);
    if (elements == 0)
        gl.genBuffers(1, &elements);
    if (arrays[0] == 0 || arrays[1] == 0 || arrays[2] == 0 || elements == 0)
        return false;
    // The caller's bindings are saved here and rebound after the copies, so uploading changes no
    // binding the caller relies on.
    GLint oldArray = 0, oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    const tv::LargeVector<float>* sources[3] = {&batch.Vertices(), &batch.Normals(), &batch.Colours()};
    for (int k = 0; k < 3; ++k) {
        gl.bindBuffer(GL_ARRAY_BUFFER, arrays[k]);
        gl.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sources[k]->size() * sizeof(float)), sources[k]->data(),
                     GL_STATIC_DRAW);
    }
    gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    gl.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(std::uint32_t)),
                 batch.Indices().data(), GL_STATIC_DRAW);
    gl.bindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(oldArray));
    gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(oldElements));
    // A buffer the context could not make room for draws nothing.
    if (glGetError() == GL_OUT_OF_MEMORY)
        return false;
    // Set only after the out-of-memory check, so a failed copy keeps the buffer Empty.
    indexCount = static_cast<int>(batch.Indices().size());
    return true;
}

void MeshBuffer::Draw() const
{
    if (indexCount == 0)
        return;
    GLint oldArray = 0, oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    // The client array enables and pointers set below are undone by the matching pop; the buffer
    // bindings are restored separately at the end.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    gl.bindBuffer(GL_ARRAY_BUFFER, arrays[0]);
    // With an array buffer bound, the null pointer is read as offset zero into that buffer, not as
    // client memory.
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    gl.bindBuffer(GL_ARRAY_BUFFER, arrays[1]);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    gl.bindBuffer(GL_ARRAY_BUFFER, arrays[2]);
    glColorPointer(3, GL_FLOAT, 0, nullptr);
    gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    // indexCount counts triangle corners, e.g. 300 indices draw 100 triangles.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glPopClientAttrib();
    gl.bindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(oldArray));
    gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(oldElements));
}

void MeshBuffer::Forget()
{
    arrays[0] = arrays[1] = arrays[2] = elements = 0;
    indexCount = 0;
}

} // namespace tv::render
