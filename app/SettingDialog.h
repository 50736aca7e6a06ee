#pragma once
// The Settings dialog: edits a copy of the settings record; the caller commits
// it (CommitTo) once the dialog was confirmed.

#include "settings/AppSettings.h"

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ColorMenuButton;

// What the dialog shows besides the record, and what it hands back.
struct SettingDialogContext {
    double defaultPipeRadius = 100.0;  // the model's
    bool frameText = false;            // the document's node-label frame flag
    bool hasDimensions = false;        // the model has dimensions
    int language = 1;                  // the document's: 1 English
};

class SettingDialog : public QDialog {
    Q_OBJECT
public:
    // The platform dialogs the dialog opens; replaceable so that tests need no
    // modal windows.
    struct Hooks {
        std::function<std::optional<QColor>(QWidget*)> pickColor;
        std::function<std::optional<QFont>(QWidget*, const QFont&)> pickFont;
        std::function<QString(QWidget*, const QString& filter)> pickModule;
        std::function<void(QWidget*, const QString& text)> message;
    };
    // The platform's colour, font and file dialogs and message box.
    static Hooks PlatformHooks();

    SettingDialog(const TarvexVSetting& setting, const TarvexVFonts& fonts, const SettingDialogContext& context,
                  QWidget* parent = nullptr, Hooks hooks = PlatformHooks());

    // Where the dialog stands and where it is noted when it is confirmed; an
    // invalid rectangle until then. Without a place nothing is noted. Not owned.
    void RememberGeometryIn(QRect* place);
    // The stored settings "Remove all registry branch" deletes from their file;
    // without them the item only closes the dialog. Not owned.
    void SetStoredSettings(tv::AppSettings* settings) { stored = settings; }

    // After Accepted: writes the dialog's values into the record and the fonts,
    // and the pipe radius and frame flag into the context.
    void CommitTo(TarvexVSetting& setting, TarvexVFonts& fonts, SettingDialogContext& context) const;
    // Accepted through "Apply": the caller opens the dialog again.
    bool ApplyRequested() const { return applyRequested; }
    // Closed through "Remove all registry branch".
    bool BranchRemoved() const { return branchRemoved; }

    // The colours of the three edit groups as they stand.
    COLORREF BackgroundColor() const;
    COLORREF LineModelColor() const;
    COLORREF LabelsColor() const;

    void accept() override;

    // "Set default setting": resets the fields, not the record.
    void SetDefaultFields();

private:
    struct RgbEdits {
        QLineEdit* r;
        QLineEdit* g;
        QLineEdit* b;
    };

    QWidget* BuildColorGroup(const char* en, const char* ru, RgbEdits& edits, COLORREF color);
    void SetRgb(RgbEdits& edits, COLORREF color);
    COLORREF RgbOf(const RgbEdits& edits) const;
    bool Validate();
    void UpdateAxisLabelCheck();
    void ChooseModule();
    void ChooseDimensionFont();
    void RemoveBranch();

    TarvexVSetting setting;  // the copy shown
    TarvexVFonts fonts;
    SettingDialogContext context;
    Hooks hooks;
    QRect* rememberedGeometry = nullptr;
    tv::AppSettings* stored = nullptr;
    bool applyRequested = false;
    bool branchRemoved = false;

    QComboBox* rotateCombo;
    QComboBox* viewCombo;
    QComboBox* drawCombo;
    QCheckBox* axisLabelsCheck;
    QCheckBox* valvesCheck;
    QCheckBox* internalNodesCheck;
    QCheckBox* boldFontCheck;
    QCheckBox* frameTextCheck;
    QLineEdit* sidesEdit;
    QLineEdit* bendsEdit;
    QLineEdit* dmaxEdit;
    QLineEdit* radiusEdit;
    QLineEdit* lineWidthEdit;
    QLineEdit* moduleEdit;
    QLineEdit* shiftEdits[3];
    RgbEdits background, lineModel, labels;
    QPushButton* dimensionFontButton;
    QLabel* dimensionColorLabel;
    ColorMenuButton* dimensionColorButton;
    QPushButton* titleFontButton;
    QToolButton* defaultButton;

    // Values validated by accept().
    struct Values {
        int sides, bends, dmax, lineWidth;
        double radius;
        float shift[3];
    } values{};
};

// The Settings command: stores `settings`, runs the dialog (again after
// "Apply") where `geometry` says and with `hooks`, commits a confirmed dialog
// to the record and the fonts of `settings` and stores them. `applied` runs
// after each commit (the view rebuilds meshes and repaints). True when at least
// one commit happened.
bool RunSettingsCommand(QWidget* parent, tv::AppSettings& settings, SettingDialogContext& context, QRect& geometry,
                        const SettingDialog::Hooks& hooks,
                        const std::function<void(const SettingDialogContext&)>& applied = {});
