#pragma once
// The modeless caption dialog: which captions are shown and made (nodes,
// components, user texts, marked segments), the component kinds, the copy to
// the clipboard, saving and restoring, and the annotation font and colours.

#include "model/captions/CaptionGenerator.h"
#include "render/scene/CaptionLayer.h"

#include <QDialog>

#include <array>
#include <cstdint>

class ColorMenuButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace tv {

class CaptionDialog : public QDialog {
    Q_OBJECT
public:
    explicit CaptionDialog(QWidget* parent);

    // The component boxes are enabled only for kinds the model has: the
    // present support kinds (bits of the view components) and whether it has
    // valves, expansion joints and flexible elements.
    void SetAvailable(std::uint16_t presentSupportBits, bool valves, bool joints, bool flexes);
    // The third page from the annotation style and the frame flag.
    void SetStyle(const CaptionStyle& style, bool framed);

    CaptionOptions Options() const;
    CaptionStyle Style() const;
    bool Framed() const;
    bool SelectAndCopy() const;
    void SetSelectAndCopy(bool on);
    // Escape and the window's close button act as "Close".
    void reject() override;

    QTabWidget* Tabs() const { return tabs; }
    QCheckBox* NodeLabelsBox() const { return nodeLabels; }
    QCheckBox* ComponentBox(int subKind) const { return components[static_cast<std::size_t>(subKind)]; }
    QPushButton* SaveButton() const { return saveButton; }
    QPushButton* RestoreButton() const { return restoreButton; }

signals:
    void applyClicked();
    void closeClicked();
    void copyClicked();
    void selectAndCopyToggled(bool on);
    void saveClicked();
    void restoreClicked();
    void removeAllClicked();

private:
    QWidget* MakeFirstPage();
    QWidget* MakeSecondPage();
    QWidget* MakeThirdPage();
    void ShowAll(bool on);
    void UpdateSample();

    QTabWidget* tabs = nullptr;
    // First page.
    QCheckBox* nodeLabels = nullptr;
    QCheckBox* internalLabels = nullptr;
    QCheckBox* componentIds = nullptr;
    QCheckBox* userText = nullptr;
    QCheckBox* markedSegments = nullptr;
    QPushButton* selectAndCopy = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* restoreButton = nullptr;
    // Second page, by sub-kind ([0] unused).
    std::array<QCheckBox*, 19> components{};
    QCheckBox* addNodeNames = nullptr;
    QCheckBox* addDesignation = nullptr;
    // Third page.
    QComboBox* fontName = nullptr;
    QComboBox* fontSize = nullptr;
    QListWidget* fontStyle = nullptr;
    QLineEdit* sample = nullptr;
    QCheckBox* frame = nullptr;
    ColorMenuButton* textColour = nullptr;
    QCheckBox* useBackground = nullptr;
    ColorMenuButton* backgroundColour = nullptr;
    QSpinBox* transparency = nullptr;
};

}  // namespace tv
