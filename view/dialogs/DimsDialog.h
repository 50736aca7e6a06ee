#pragma once
// The placing dialog of a dimension: what the two picked objects are, the kind
// of dimension, its texts and a preview of the text it will show.

#include "model/dims/Dimension.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class DimsDialog : public QDialog {
    Q_OBJECT
public:
    DimsDialog(const tv::DimensionObject& first, const tv::DimensionObject& second, QWidget* parent = nullptr);

    // The choices made (texts in the 8-bit code page).
    tv::DimensionRequest Request() const;
    QString InfoText() const;
    QString PreviewText() const;
    QRadioButton* Radio(tv::DimensionChoice choice) const { return radios[static_cast<int>(choice)]; }
    QLineEdit* PrefixEdit() const { return prefix; }
    QLineEdit* PostfixEdit() const { return postfix; }
    QPlainTextEdit* CommentEdit() const { return comment; }
    QCheckBox* BasePointsBox() const { return basePoints; }

private:
    void Refresh();

    tv::DimensionObject first, second;
    QPlainTextEdit* info;
    QRadioButton* radios[8];
    QLineEdit* prefix;
    QLineEdit* postfix;
    QPlainTextEdit* comment;
    QCheckBox* basePoints;
    QLabel* preview;
};
