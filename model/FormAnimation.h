#pragma once
// The animations of the result displays: the frame tables of eigen forms (a
// swing between the negative and the positive shape) and complex forms (a turn
// through the phase), the ratio swing of displacements and accelerations, the
// time-history frame steps, the timer ids and periods, and the animation
// settings (a document keeps its own).

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

struct AnimationSettings {
    int framesCount = 15;           // 2..250
    int delay = 0;                  // pin-to-pin delay, 0..90000; shown again, nothing depends on it
    bool onlyAnimation = false;     // "Only animation show": no undeformed model while animating
    bool show3DOriginal = false;    // the undeformed model as a solid model while animating
};

constexpr int kDisplacementAnimationTimer = 12345;
constexpr int kEigenAnimationTimer = 23456;
constexpr int kComplexAnimationTimer = 34567;
constexpr int kTimeHistoryAnimationTimer = 45678;
constexpr int kAccelerationAnimationTimer = 67890;

// The timer of the animation of result display mode `mode`; 0 for a mode without one.
int AnimationTimerId(int mode);
// Milliseconds between frames: 5 above 500 elements, 15 up to 250, else 10.
int AnimationPeriodMs(int elementCount);

// Frame tables; Prepare rebuilds the table only when the frame count changes.
class FC_Animation {
public:
    virtual ~FC_Animation() = default;
    virtual void Prepare(int frames) = 0;
    int Frames() const { return frames; }
    int Current() const { return current; }

protected:
    int frames = 0;
    int current = 0;
};

// Eigen forms: n factors from -1 to +1, walked back and forth.
class FormsAnimationParam : public FC_Animation {
public:
    void Prepare(int frames) override;
    void Step();
    float Factor() const;
    int Direction() const { return direction; }
    const std::vector<float>& Factors() const { return factors; }

private:
    std::vector<float> factors;
    int direction = 1;
};

// Complex forms: n phases j x 360 / n degrees (held in radians), walked in a cycle.
class CfresAnimationParam : public FC_Animation {
public:
    void Prepare(int frames) override;
    void Step();
    double Phase() const;
    const std::vector<double>& Phases() const { return phases; }

private:
    std::vector<double> phases;
};

// The ratio swing of displacements and accelerations: from the form's ratio
// down to 1 and back up, in 15 steps each way.
class RatioSwing {
public:
    void Start(std::int32_t ratioIndex, float ratio);
    void Step();
    std::int32_t SavedIndex() const { return savedIndex; }
    float Ratio() const { return ratio; }
    int Direction() const { return direction; }
    // " %d:1" of the ratio's integer part, " 1:1" when that is 0 or less.
    std::string Text() const;

private:
    std::int32_t savedIndex = 0;
    float upper = 0.0f;
    float step = 0.0f;
    float ratio = 0.0f;
    int direction = -1;
};

// The next time-history frame: current + step, back to `first` past `last`
// (then `wrapped` is set).
std::int32_t NextTimeHistoryFrame(std::int32_t current, std::int32_t first, std::int32_t last, std::int32_t step,
                                  bool& wrapped);

} // namespace tv
