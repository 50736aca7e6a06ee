#pragma once
// "View Displacements": the user picks one form of a result set and the
// drawing options of the deformed shape. The same dialog lists accelerations,
// and eigen or complex forms (then without the displacement-only controls).

#include "display/DisplacementChoice.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

using tv::DisplacementChoice;

class DisplacementDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Displacements, Accelerations, Forms };
    // The dialog's own result code for "Save in file...".
    static constexpr int SaveInFile = 1062;

    // `initial.form` is selected in the list.
    DisplacementDialog(Kind kind, const std::vector<QString>& names, const DisplacementChoice& initial,
                    QWidget* parent = nullptr);

    DisplacementChoice Choice() const;

    QListWidget* List() const { return list; }
    QCheckBox* SplineBox() const { return spline; }
    QCheckBox* UndeformedBox() const { return undeformed; }
    QCheckBox* UndeformedLinesBox() const { return undeformedLines; }
    QCheckBox* RotatingBox() const { return rotating; }
    QCheckBox* GradientBox() const { return gradient; }
    QCheckBox* SmoothBox() const { return smooth; }
    QPushButton* SaveButton() const { return save; }

    // Where the dialog opens and where it is noted when it closes; a null point
    // until one was closed. Without a place the dialog opens beside the main
    // window and notes nothing. Not owned.
    void RememberPositionIn(QPoint* place) { remembered = place; }

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateEnabled();

    Kind kind;
    QListWidget* list;
    QCheckBox* spline;
    QCheckBox* undeformed;
    QCheckBox* undeformedLines;
    QCheckBox* rotating;
    QCheckBox* gradient;
    QCheckBox* smooth;
    QPushButton* save;
    QPoint* remembered = nullptr;
};
