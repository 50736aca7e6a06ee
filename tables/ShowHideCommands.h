#pragma once
// F4 (Show/hide dialog) and Ctrl+F4 (Selection dialog): at most one of the two
// dialogs is open; Shift+F4 switches between the whole model and the
// remembered subset without showing the dialog.

#include "model/ShowHide.h"
#include "model/ShowHideRecord.h"
#include "tables/PaintModelDialog.h"
#include "tables/ShowHideDialog.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Document;
class QWidget;

namespace tv {

class ShowHideCommands : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the document; the dialogs get `dialogParent`.
    ShowHideCommands(Document* doc, QWidget* dialogParent);
    ~ShowHideCommands() override;

    // Command 32851 with the keyboard modifiers held.
    void OnShowHide(Qt::KeyboardModifiers modifiers);
    // Command 32852.
    void OnSelection();
    // Both commands need a model with elements.
    bool Enabled() const;
    // An open dialog is built again, so that its texts follow the language now
    // active; choices not yet applied in it are dropped. A closed one stays closed.
    void Reopen();

    ShowHideDialog* ShowHideWindow() const { return showHide.data(); }
    PaintModelDialog* PaintWindow() const { return paint.data(); }

    // Optional hooks: the view's support symbol switches, the store of the
    // per-file show/hide record (none yet: nothing is remembered across runs),
    // and the stress display whose own toggle Shift+F4 runs while it is on.
    void SetSupportToggles(const SupportSymbolToggles* t) { toggles = t; }
    void SetStore(ShowHideStore* s) { store = s; }
    void SetStressToggle(std::function<bool()> isOn, std::function<void()> toggle)
    {
        stressOn = std::move(isOn);
        stressToggle = std::move(toggle);
    }

signals:
    // The model's flags or colours changed: the views redraw.
    void modelChanged();

private:
    ShowHideDialog* CreateShowHide();

    Document* doc;
    QWidget* dialogParent;
    QPointer<ShowHideDialog> showHide;
    QPointer<PaintModelDialog> paint;
    const SupportSymbolToggles* toggles = nullptr;
    ShowHideStore* store = nullptr;
    std::function<bool()> stressOn;
    std::function<void()> stressToggle;
};

} // namespace tv
