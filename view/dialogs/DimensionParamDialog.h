#pragma once
// The parameters of a placed dimension: text shift and turn, leader size, value,
// texts and mirror inversion; it can also delete the dimension.

#include "model/dims/Dimension.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

class DimensionParamDialog : public QDialog {
    Q_OBJECT
public:
    // What exec() answers for the "Delete" button.
    static constexpr int Deleted = 2;

    DimensionParamDialog(const tv::Dimension& d, QWidget* parent = nullptr);
    // Writes the fields into `d` ("OK").
    void Apply(tv::Dimension& d) const;

    QSpinBox* shiftX;
    QSpinBox* shiftY;
    QCheckBox* rotated;
    QSpinBox* leader;
    QLineEdit* value;
    QLineEdit* prefix;
    QLineEdit* postfix;
    QPlainTextEdit* comment;
    QCheckBox* mirror;
};
