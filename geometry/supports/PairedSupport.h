#pragma once
// The kinds that can be double (count other than 1): drawn as a pair about the
// node, turned by a rotate angle the user sets.

#include "geometry/supports/SupportBase.h"

namespace tv {

class PairedSupport : public SupportBase {
public:
    using SupportBase::SupportBase;
    int GetRotateAngle() const override { return rotateAngle; }
    void SetRotateAngle(int degrees) override { rotateAngle = degrees; }
    bool CanBeDouble() const override { return true; }

private:
    int rotateAngle = 0;
};

} // namespace tv
