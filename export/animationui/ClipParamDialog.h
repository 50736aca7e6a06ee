#pragma once
// "Clip setting": frames per second and length of an animation clip, and the
// region of the view that is recorded, set by four indents.

#include "export/animation/ClipPlan.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QSlider;
class QSpinBox;

class ClipParamDialog : public QDialog {
    Q_OBJECT
public:
    // viewSize: the view's client size (the indents' ranges); indents: the
    // current left, right, top and bottom indents.
    ClipParamDialog(const tv::ClipSettings& initial, QSize viewSize, const int (&indents)[4], QWidget* parent = nullptr);

    tv::ClipSettings Settings() const;
    // Told at once when the region is switched and when an indent moves
    // (edge 0 left, 1 right, 2 top, 3 bottom; pixels).
    std::function<void(bool)> regionSwitched;
    std::function<void(int, int)> indentChanged;

    QSpinBox* FramesPerSecondBox() const { return fps; }
    QSpinBox* SecondsBox() const { return seconds; }
    QCheckBox* RegionBox() const { return region; }
    QSlider* IndentSlider(int edge) const { return sliders[edge]; }
    QGroupBox* IndentsGroup() const { return group; }

protected:
    void done(int result) override;

private:
    QSpinBox* fps;
    QSpinBox* seconds;
    QCheckBox* region;
    QGroupBox* group;
    QSlider* sliders[4];
    tv::ClipSettings initialSettings;
};
