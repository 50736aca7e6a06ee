#pragma once
// "Set new Center...": the user picks a node or types the centre of rotation.

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

class ChangeCenterDialog : public QDialog {
    Q_OBJECT
public:
    struct Node {
        QString label;
        std::array<double, 3> point{0.0, 0.0, 0.0};
    };

    // userNode: the current user-centre node, -1 for none ("Users").
    ChangeCenterDialog(const std::array<double, 3>& centre, const std::vector<Node>& nodes, int userNode,
                    QWidget* parent = nullptr);

    // The three values of the fields.
    std::array<double, 3> Centre() const;
    // The chosen combo index: 0 "Users", k + 1 for node k.
    int ChosenIndex() const { return chosen; }
    // Chooses an entry as the combo box does.
    void Choose(int index);
    // What typing in the combo box chooses: the first node whose label contains
    // the text, or "Users".
    int IndexForTypedText(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<double, 3> userCentre;
    std::vector<Node> nodes;
    int chosen = 0;
    QComboBox* combo;
    QLineEdit* fields[3];
    QPushButton* applyButton;
    QPushButton* cancelButton;
};
