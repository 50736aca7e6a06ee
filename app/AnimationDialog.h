#pragma once
// "Setting animation": the frame count of the form animations and how the
// undeformed model is drawn while an animation runs.

#include "model/FormAnimation.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    explicit AnimationDialog(const tv::AnimationSettings& initial, QWidget* parent = nullptr);

    tv::AnimationSettings Settings() const;
    QSpinBox* FramesBox() const { return frames; }
    QSpinBox* DelayBox() const { return delay; }
    QCheckBox* OnlyAnimationBox() const { return onlyAnimation; }
    QCheckBox* Original3DBox() const { return original3D; }

private:
    QSpinBox* frames;
    QSpinBox* delay;
    QCheckBox* onlyAnimation;
    QCheckBox* original3D;
};
