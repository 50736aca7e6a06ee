#pragma once
// The "DXF setting" dialog: the text size and the extradata size of a DXF export.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class DXFSetting : public QDialog {
    Q_OBJECT
public:
    DXFSetting(double textSize, double extradataSize, QWidget* parent = nullptr);

    // The values of the two edits; meaningful once the dialog was accepted
    // (OK is enabled only while both edits hold a number).
    double TextSize() const;
    double ExtradataSize() const;

    QLineEdit* TextSizeEdit() const { return textEdit; }
    QLineEdit* ExtradataSizeEdit() const { return extradataEdit; }
    QPushButton* OkButton() const { return okButton; }

    // Closes with OK only while both edits hold a number.
    void accept() override;

private:
    void UpdateOk();

    QLineEdit* textEdit;
    QLineEdit* extradataEdit;
    QPushButton* okButton;
};

namespace tv {
// A size as the dialog shows it: up to 15 significant digits.
QString DxfSizeText(double value);
// A size typed into the dialog: a finite number with a point as the decimal
// separator (a comma is taken as one too); false for anything else.
bool ParseDxfSize(const QString& text, double& value);
} // namespace tv
