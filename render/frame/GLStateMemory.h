#pragma once
// Memory of the polygon state the drawing-style and shading commands set on a
// frame renderer, so that every drawing target it draws on gets the same state. -1 means
// "not set".

namespace tv {

struct GLStateMemory {
    int frontFace = -1;
    int shadeModel = -1;
    int polygonFace[2] = {-1, -1};
    int polygonMode[2] = {-1, -1};

    // Records a style: 1 front wireframe, 2 wireframe, 3 solid; applies it to the
    // current context.
    void ApplyStyle(int drawStyle);
    // Records a style without a current context (applied by the next Replay).
    void RecordStyle(int drawStyle);
    // Records and applies a shading model (GL_FLAT or GL_SMOOTH).
    void ApplyShading(int model);
    // Replays what is set onto the current context.
    void Replay() const;
    // Flat shading is the recorded model.
    bool Flat() const;
};

}  // namespace tv
