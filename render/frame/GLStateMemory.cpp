/*
 * Keeps the front face, shading model and up to two face/mode pairs as plain ints, so the same
 * state can be sent again to whichever context is current. ApplyStyle records and then replays.
 * RecordStyle only records, for use before a context exists. Replay skips any field that is still
 * -1.
 */
#include "render/frame/GLStateMemory.h"

#include <GL/gl.h>

namespace tv {

void GLStateMemory::ApplyStyle(int drawStyle)
{
    RecordStyle(drawStyle);
    Replay();
}

void GLStateMemory::RecordStyle(int drawStyle)
{
    // Only style 2 sets frontFace; the other styles leave an earlier front face recorded, and
    // Replay keeps sending it.
    switch (drawStyle) {
    case 1:   // front faces as lines, back faces as points
        polygonFace[0] = GL_FRONT;
        polygonMode[0] = GL_LINE;
        polygonFace[1] = GL_BACK;
        polygonMode[1] = GL_POINT;
        break;
    case 2:   // both faces as lines, counter-clockwise front
        frontFace = GL_CCW;
        polygonFace[0] = GL_FRONT_AND_BACK;
        polygonMode[0] = GL_LINE;
        // Style 2 uses one pair, so the second pair is cleared to -1 and Replay skips it.
        polygonFace[1] = polygonMode[1] = -1;
        break;
    default:  // filled
        polygonFace[0] = GL_FRONT_AND_BACK;
        polygonMode[0] = GL_FILL;
        polygonFace[1] = polygonMode[1] = -1;
        break;
    }
}

void GLStateMemory::ApplyShading(int model)
{
    shadeModel = model;
    glShadeModel(static_cast<GLenum>(model));
}

void GLStateMemory::Replay() const
{
    if (frontFace != -1)
        glFrontFace(static_cast<GLenum>(frontFace));
    if (shadeModel != -1)
        glShadeModel(static_cast<GLenum>(shadeModel));
    for (int k = 0; k < 2; ++k)
        if (polygonFace[k] != -1 && polygonMode[k] != -1)
            glPolygonMode(static_cast<GLenum>(polygonFace[k]), static_cast<GLenum>(polygonMode[k]));
}

bool GLStateMemory::Flat() const { return shadeModel == GL_FLAT; }

}  // namespace tv
