/*
 * Declares the dialog that collects the jet-force rupture parameters for one node. The constructor
 * builds the widgets and picks the initial node, the combo signals drive the private handlers that
 * keep the fields consistent, and Parameters() turns the current contents into a
 * tv::JetForceParameters. All widget pointers are children of the dialog.
 */
#pragma once
// "Node Parameters": the rupture data handed to the jet-force module, filled
// from the selected segment and completed by the user.

#include "export/jetforce/JetForceData.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class NodeParametersDialog : public QDialog {
    Q_OBJECT
public:
    // candidates: the nodes to choose from (the last one is chosen first).
    NodeParametersDialog(const std::vector<tv::JetForceNode>& candidates, double length, int bends,
                      QWidget* parent = nullptr);

    tv::JetForceParameters Parameters() const;

    // The accessors hand out the dialog's own widgets; they stay valid as long as the dialog does
    // and must not be deleted by the caller.
    QComboBox* NodeBox() const { return node; }
    QComboBox* PhaseBox() const { return phase; }
    QComboBox* RuptureBox() const { return rupture; }
    QComboBox* LimiterBox() const { return limiter; }
    QComboBox* BleedBox() const { return bleed; }
    QLineEdit* DiameterEdit() const { return diameter; }
    QLineEdit* WallEdit() const { return wall; }
    QLineEdit* LengthEdit() const { return length; }
    QSpinBox* BendsBox() const { return bends; }
    QLineEdit* PressureEdit() const { return pressure; }
    QLineEdit* TemperatureEdit() const { return temperature; }
    QLineEdit* QualityEdit() const { return quality; }
    QLineEdit* AreaEdit() const { return area; }
    QLineEdit* OutflowEdit() const { return outflow; }
    QLineEdit* DistanceEdit() const { return distance; }
    QLineEdit* GapEdit() const { return gap; }
    QLabel* TemperatureLabel() const { return temperatureLabel; }

private:
    void NodeChosen(int index);
    void PhaseChosen(int index);
    void RuptureChosen(int index);
    void UpdateArea();
    QLineEdit* NumberEdit(double value);

    // A copy of the nodes given, indexed by the node combo's index.
    std::vector<tv::JetForceNode> candidates;
    QComboBox* node;
    QLineEdit* diameter;
    QLineEdit* wall;
    QLineEdit* length;
    QSpinBox* bends;
    QComboBox* phase;
    QLineEdit* pressure;
    QLineEdit* temperature;
    QLineEdit* quality;
    QComboBox* rupture;
    QLineEdit* area;
    QComboBox* limiter;
    QLineEdit* outflow;
    QComboBox* bleed;
    QLineEdit* distance;
    QLineEdit* gap;
    // Set in the constructor; the header default only keeps the pointer null until then.
    QLabel* temperatureLabel = nullptr;
    QLabel* qualityLabel = nullptr;
    // The labels of the rows that only a circumferential limited break uses, enabled and disabled
    // together with those fields.
    std::vector<QLabel*> limitedLabels;
};
