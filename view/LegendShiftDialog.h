#pragma once
// "Legend Position": the place of the first legend and its column interval.

#include "render/scene/LegendLayer.h"

#include <QDialog>

#include <functional>

class QSpinBox;

class LegendShiftDialog : public QDialog {
    Q_OBJECT
public:
    explicit LegendShiftDialog(const tv::LegendPosition& position, QWidget* parent = nullptr);

    tv::LegendPosition Position() const;
    // Called by "Apply" and "OK" with the values of the fields.
    std::function<void(const tv::LegendPosition&)> apply;

    QSpinBox* XField() const { return x; }
    QSpinBox* YField() const { return y; }
    QSpinBox* IntervalField() const { return interval; }

    void accept() override;
    // "Apply": the legend moves at once, the dialog stays.
    void Apply();

private:
    QSpinBox* x;
    QSpinBox* y;
    QSpinBox* interval;
};
