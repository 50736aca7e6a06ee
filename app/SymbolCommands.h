#pragma once
// The support-symbol switches: one key per kind (Shift+A anchors ...), which
// toggles that kind, and the symbols dialog (F3), which sets them all at once
// together with the node labels and node points.

#include "commands/SymbolSwitches.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class CTarvexVDoc;
class QWidget;

// The symbols dialog ("View symbols..."): a box per kind, enabled when the kind
// is present, and the node label and node point boxes.
class SupportDlg : public QDialog {
    Q_OBJECT
public:
    SupportDlg(CTarvexVDoc& doc, QWidget* parent);

    QCheckBox* KindBox(std::uint16_t bit) const;
    QCheckBox* NodeLabelsBox() const { return nodeLabels; }
    QCheckBox* NodePointsBox() const { return nodePoints; }
    // Takes the boxes over into the document (the "Apply" button, and OK).
    void Apply();

signals:
    void applied();

private:
    void SetAll(bool on);

    CTarvexVDoc& doc;
    std::vector<std::pair<std::uint16_t, QCheckBox*>> kinds;
    QCheckBox* nodeLabels = nullptr;
    QCheckBox* nodePoints = nullptr;
};
