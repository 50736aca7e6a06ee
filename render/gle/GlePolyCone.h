#pragma once
// The tube buffer that draws its runs: GLE's poly-cone (or, with value colours,
// the program's own coloured extrusion), and dashed lines for rigid runs.

#include "geometry/elements/TubeRunBuffer.h"

class GlePolyCone : public tv::TubeRunBuffer {
public:
    using TubeRunBuffer::TubeRunBuffer;
    // Draws the pending run first.
    ~GlePolyCone() override;

    // GLE join style of a run of this shape class.
    int JoinStyleFor(int shapeClass) const;

protected:
    void DrawRun(const Run& run) override;

private:
    void DrawGleRun(const Run& run);
    void DrawValueRun(const Run& run, int sides);
};
