#pragma once

// A shift offset applied to the whole model (model units).
class ShiftingObject {
public:
    void ResetShift() { shift[0] = shift[1] = shift[2] = 0.0f; }
    float shift[3] = {0.0f, 0.0f, 0.0f};
};
