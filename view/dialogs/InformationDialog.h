#pragma once
// The "Information Window": the text of a node, an element or a distance in a
// read-only monospaced field, with "Close", "Go in table >>" (element
// information only) and "Font...". Each kind reopens where it was last closed
// while its owner kept the places.

#include <QDialog>
#include <QFont>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class Plant;
namespace tv {
class AppSettings;
}
class QPlainTextEdit;
class QPushButton;

class InformationDialog : public QDialog {
    Q_OBJECT
public:
    // kind 0 node (first: the node), 1 element (first, second: its start and
    // end node), 2 distance (first: the second click, second: the first click).
    // language 1 is English, any other value Russian. The font comes from
    // `settings` and "Font..." stores the choice there; without settings the
    // default font is used and a choice lasts as long as the window. A node's
    // text names the marks of the HELB case `chosenBreak` (-1 none) there.
    InformationDialog(int kind, const Plant& model, std::int32_t first, std::int32_t second, int language,
                QWidget* parent = nullptr, tv::AppSettings* settings = nullptr, std::int32_t chosenBreak = -1);

    int Kind() const { return kind; }
    // "Go in table >>" closed the window.
    bool GoToTable() const { return goToTable; }
    // The shown text, with plain line feeds.
    QString Text() const;
    QPlainTextEdit* Edit() const { return edit; }
    QPushButton* GoInTableButton() const { return goButton; }
    QPushButton* FontButton() const { return fontButton; }
    QPushButton* CloseButton() const { return closeButton; }

    // The font of the settings' information-window record.
    QFont SettingsFont() const;
    // Where the windows of the three kinds were last closed, none before.
    using Places = std::array<std::optional<QRect>, 3>;
    // The window opens where `places` says for its kind and notes its place
    // there when it closes; without places nothing is noted. Not owned.
    void RememberPlacesIn(Places* places);

    // The font chooser of "Font..."; tests replace it. Null restores the dialog.
    using FontChooser = std::function<std::optional<QFont>(QWidget*, const QFont&)>;
    void SetFontChooser(FontChooser chooser) { fontChooser = std::move(chooser); }

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ChooseFont();
    void ApplyFont(const QFont& font);

    int kind;
    bool goToTable = false;
    QPlainTextEdit* edit;
    QPushButton* fontButton;
    QPushButton* closeButton;
    QPushButton* goButton;
    Places* places = nullptr;
    FontChooser fontChooser;
    tv::AppSettings* settings;
};
