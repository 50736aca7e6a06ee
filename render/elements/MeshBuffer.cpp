#include "render/elements/MeshBuffer.h"

// Buffer objects are core OpenGL 1.5; the system header declares them only on request.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <vector>

namespace tv::render {

bool MeshBuffer::Upload(const MeshBatch& batch)
{
    indexCount = 0;
    if (arrays[0] == 0)
        glGenBuffers(3, arrays);
    if (elements == 0)
        glGenBuffers(1, &elements);
    if (arrays[0] == 0 || arrays[1] == 0 || arrays[2] == 0 || elements == 0)
        return false;
    GLint oldArray = 0, oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    const std::vector<float>* sources[3] = {&batch.Vertices(), &batch.Normals(), &batch.Colours()};
    for (int k = 0; k < 3; ++k) {
        glBindBuffer(GL_ARRAY_BUFFER, arrays[k]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sources[k]->size() * sizeof(float)), sources[k]->data(),
                     GL_STATIC_DRAW);
    }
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
    glBindBuffer(GL_ARRAY_BUFFER, arrays[0]);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, arrays[1]);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, arrays[2]);
    glColorPointer(3, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glPopClientAttrib();
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(oldArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(oldElements));
}

void MeshBuffer::Forget()
{
    arrays[0] = arrays[1] = arrays[2] = elements = 0;
    indexCount = 0;
}

} // namespace tv::render
