#include "render/elements/MeshBuffer.h"

// Buffer objects are core OpenGL 1.5; the system header declares them only on request.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace tv::render {

bool MeshBuffer::Upload(const MeshBatch& batch)
{
    indexCount = 0;
    if (arrays == 0)
        glGenBuffers(1, &arrays);
    if (elements == 0)
        glGenBuffers(1, &elements);
    if (arrays == 0 || elements == 0)
        return false;
    GLint oldArray = 0, oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    arrayBytes = batch.Vertices().size() * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, arrays);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(3 * arrayBytes), nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(arrayBytes), batch.Vertices().data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(arrayBytes), static_cast<GLsizeiptr>(arrayBytes),
                    batch.Normals().data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(2 * arrayBytes), static_cast<GLsizeiptr>(arrayBytes),
                    batch.Colours().data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(std::uint32_t)),
                 batch.Indices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(oldArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(oldElements));
    // A buffer the context could not make room for draws nothing.
    if (glGetError() == GL_OUT_OF_MEMORY)
        return false;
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
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, arrays);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glNormalPointer(GL_FLOAT, 0, reinterpret_cast<const void*>(arrayBytes));
    glColorPointer(3, GL_FLOAT, 0, reinterpret_cast<const void*>(2 * arrayBytes));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glPopClientAttrib();
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(oldArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(oldElements));
}

void MeshBuffer::Forget()
{
    arrays = elements = 0;
    arrayBytes = 0;
    indexCount = 0;
}

} // namespace tv::render
