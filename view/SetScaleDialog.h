#pragma once
// The symbol scale dialog: the new scale, the shift (x, y, z), a rotate angle
// for double supports and a "Go in table >>" button that ends it like OK.

#include "model/scale/SymbolScale.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class SetScaleDialog : public QDialog {
    Q_OBJECT
public:
    // What exec() answers for "Go in table >>".
    static constexpr int GoInTable = 2;

    SetScaleDialog(float scale, const tv::SVec3& shift, QWidget* parent = nullptr);

    // The rotate angle field, enabled and filled (double supports).
    void EnableRotateAngle(int degrees);
    // "Go in table >>" enabled or not; a non-empty text replaces its caption.
    void SetGoInTable(bool enabled, const QString& text = QString());

    // The values of the fields as the dialog ended; valid after OK or "Go in table >>".
    tv::SymbolScaleEntry Entry() const { return entry; }

    QLineEdit* ScaleEdit() const { return scaleEdit; }
    QLineEdit* ShiftEdit(int axis) const { return shiftEdits[axis]; }
    QLineEdit* AngleEdit() const { return angleEdit; }
    QPushButton* GoInTableButton() const { return goButton; }
    // Where the range message goes (a message box unless a test puts its own in).
    std::function<void(const QString&)> rangeMessage;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads every field; a value out of its range is told and gets the focus.
    bool Validate();
    void Finish(int code);

    QLineEdit* scaleEdit;
    QLineEdit* shiftEdits[3];
    QLabel* angleLabel;
    QLineEdit* angleEdit;
    QPushButton* goButton;
    tv::SymbolScaleEntry entry;
};
