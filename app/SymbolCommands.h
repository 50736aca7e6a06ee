#pragma once
// The support-symbol switches: one key per kind (Shift+A anchors ...), which
// toggles that kind, and the symbols dialog (F3), which sets them all at once
// together with the node labels and points and the symbols' names and nodes.

#include "commands/SymbolSwitches.h"

#include <QDialog>
#include <QPoint>

#include <cstdint>
#include <vector>

class QCheckBox;
class Document;
class QWidget;

// The symbols dialog ("View symbols..."): a box per kind, enabled when the kind
// is present, the node label and node point boxes, and the boxes of the
// symbols' names (1030) and of their nodes' texts (1031).
class SupportDialog : public QDialog {
    Q_OBJECT
public:
    SupportDialog(Document& doc, QWidget* parent);

    QCheckBox* KindBox(std::uint16_t bit) const;
    QCheckBox* NodeLabelsBox() const { return nodeLabels; }
    QCheckBox* NodePointsBox() const { return nodePoints; }
    QCheckBox* SymbolLabelsBox() const { return symbolLabels; }
    QCheckBox* SymbolNodesBox() const { return symbolNodes; }
    // Where the dialog opens and where it is noted when it closes; a null point
    // until one was closed (it then opens beside the main window's corner).
    // Without a place nothing is noted. Not owned.
    void RememberPositionIn(QPoint* place) { remembered = place; }
    // Takes the boxes over into the document (the "Apply" button, and OK).
    void Apply();

    void done(int result) override;

signals:
    void applied();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetAll(bool on);

    Document& doc;
    std::vector<std::pair<std::uint16_t, QCheckBox*>> kinds;
    QCheckBox* nodeLabels = nullptr;
    QCheckBox* nodePoints = nullptr;
    QCheckBox* symbolLabels = nullptr;
    QCheckBox* symbolNodes = nullptr;
    QPoint* remembered = nullptr;
};
