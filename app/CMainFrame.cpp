/*
 * Builds the main window around the document: File and Tools menus, the OpenGL view with its
 * scene, the view, result, stress, symbol and show/hide commands, and the status-bar panes. The
 * document's signals (modelLoaded, modelEmptied, resultsLoaded and others) drive scene refreshes,
 * view updates, status text and the enabled state of commands. Two 250 ms timers also re-evaluate
 * command rules, so shortcuts of disabled commands stay off. View menus are made from
 * slash-separated paths and cached by ViewMenu, and view actions are kept by command id for state
 * updates and the context menu.
 */
#include "app/CMainFrame.h"

#include "app/CTarvexVDoc.h"
#include "app/ResultCommands.h"
#include "app/SettingDialog.h"
#include "app/SettingsSaveReport.h"
#include "app/StressCommand.h"
#include "app/SymbolCommands.h"
#include "app/settings/TarvexVSetting.h"
#include "tables/ResultViewer.h"
#include "text/TextLanguage.h"
#include "tables/ShowHideCommands.h"
#include "view/CTarvexView.h"
#include "view/StressDlg.h"
#include "view/TextCommands.h"
#include "view/LegendShiftDlg.h"
#include "view/ModelScene.h"
#include "app/CaptionSettings.h"
#include "app/DimensionSettings.h"
#include "export/jetforceui/JetForceExport.h"
#include "view/ViewCommandTable.h"
#include "view/ViewSettingsRecord.h"

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>

// Every lambda below dereferences doc, so the document must outlive the window.
CMainFrame::CMainFrame(CTarvexVDoc* d, QWidget* parent) : QMainWindow(parent), doc(d)
{
    setWindowTitle("TarvexV");
    setAcceptDrops(true);
    resize(1100, 750);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    // The text after the tab only shows the key in the menu; setShortcut makes the key work.
    QAction* open = file->addAction(tr("&Open...\tCtrl+O"), this, &CMainFrame::OnFileOpen);
    open->setShortcut(QKeySequence::Open);
    reloadAction = file->addAction(tr("&Reload\tCtrl+F2"), this, &CMainFrame::OnReload);
    reloadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    reloadAction->setStatusTip(tr("Reread the current model from the file"));
    // The view's export and print commands go between Reload and the recent files.
    fileViewCommandsEnd = file->addSeparator();
    recentMenu = file->addMenu(tv::BiText{"Recent &Files", "&Последние файлы"}.get());
    // The recent list is read once at start. It grows only on modelLoaded, so a failed open never
    // enters it, and each addition is stored at once.
    recentFiles.Load();
    connect(recentMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentMenu);
    connect(doc, &CTarvexVDoc::modelLoaded, this, [this] {
        recentFiles.Add(QDir::toNativeSeparators(doc->FilePath()));
        recentFiles.Store();
    });
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close);
    QMenu* tools = menuBar()->addMenu(tv::BiText{"&Tools", "&Сервис"}.get());
    // The dialog receives the current language, default pipe radius, whether dimensions exist and
    // the caption frame text; the callback hands the edited context to ApplySettings.
    tools->addAction(tv::BiText{"&Settings...", "&Настройки..."}.get(), this, [this] {
        SettingDialogContext ctx;
        ctx.language = doc->Language();
        ctx.defaultPipeRadius = doc->Model().DefaultRadius();
        ctx.hasDimensions = !doc->Dimensions().Empty();
        ctx.frameText = doc->CaptionFrame();
        RunSettingsCommand(this, ctx, [this](const SettingDialogContext& c) { ApplySettings(c); });
    });

    // CreateView creates the load-case box and the view, so it must run before UpdateStatus and
    // CreateTableCommands, which use them.
    CreateView();
    CreateTableCommands();
    elementsPane = new QLabel(this);
    statusBar()->addPermanentWidget(elementsPane);

    doc->SetMessageParent(this);
    connect(doc, &CTarvexVDoc::modelLoaded, this, &CMainFrame::UpdateStatus);
    connect(doc, &CTarvexVDoc::modelEmptied, this, &CMainFrame::UpdateStatus);
    connect(doc, &CTarvexVDoc::loadFailed, this, &CMainFrame::ShowLoadFailure);
    connect(doc, &CTarvexVDoc::loadWarning, this, &CMainFrame::ShowLoadWarning);
    connect(doc, &CTarvexVDoc::stateSaveFailed, this, [this](const QString& text) { ShowSavedFileWarning(this, text); });
    // The note on a state file that was not read comes once the window is up,
    // in the language chosen at start.
    QTimer::singleShot(0, this, [this] { ShowSavedFileWarning(this, doc->StateLoadNote()); });
    // Called once now, so the title, element count and reload state match a document that may
    // already hold a model.
    UpdateStatus();
}

CMainFrame::~CMainFrame()
{
    // The view outlives this body as a child widget; it must not draw a scene that is gone.
    if (view)
        view->SetLayers(nullptr);
}

void CMainFrame::OnFileOpen()
{
    // Only .bin files are offered; an empty path means the user cancelled.
    QString path = QFileDialog::getOpenFileName(this, tr("Open"), QString(), "TarvexV Files (*.bin)");
    if (!path.isEmpty())
        doc->OpenDocument(path);
}

void CMainFrame::FillRecentMenu()
{
    recentMenu->clear();
    const QStringList& files = recentFiles.Files();
    for (int i = 0; i < files.size(); ++i) {
        // The path is captured by value, so each entry's lambda stays valid after the menu is
        // cleared on the next opening.
        const QString path = files[i];
        // Entries 1 to 9 get &1 to &9 as accelerators, and the tenth gets &0. An eleventh would be
        // written "&11", with its first digit as accelerator.
        recentMenu->addAction(QString("&%1 %2").arg(i + 1 == 10 ? 0 : i + 1).arg(path), this,
                              [this, path] { OpenRecent(path); });
    }
    // An empty list still opens, showing one disabled "(none)" entry.
    recentMenu->setEnabled(true);
    if (files.isEmpty())
        recentMenu->addAction(tv::BiText{"(none)", "(нет)"}.get())->setEnabled(false);
}

void CMainFrame::OpenRecent(const QString& path)
{
    // A file that is gone leaves the list; the open attempt tells the user why.
    if (!QFileInfo::exists(path)) {
        // A missing file is dropped and the list stored before the open is tried, so the document
        // still reports the failure.
        recentFiles.Remove(path);
        recentFiles.Store();
    }
    doc->OpenDocument(path);
}

void CMainFrame::OnReload() { doc->Reload(); }

void CMainFrame::UpdateStatus()
{
    FillLoadCases();
    elementsPane->setText(QString::number(doc->Model().ElementCount()));
    reloadAction->setEnabled(doc->CanReload());
    // An empty path leaves the title as it was.
    if (!doc->FilePath().isEmpty())
        setWindowTitle(QFileInfo(doc->FilePath()).fileName() + " - TarvexV");
}

void CMainFrame::ShowLoadFailure(const QString& text)
{
    // An empty text leaves the status bar's current message in place.
    if (!text.isEmpty())
        statusBar()->showMessage(text);
}

void CMainFrame::ShowLoadWarning(const QString& text)
{
    // Same rule as ShowLoadFailure: only a non-empty text replaces the status message.
    if (!text.isEmpty())
        statusBar()->showMessage(text);
}

void CMainFrame::ApplySettings(const SettingDialogContext& context)
{
    // The stored settings record supplies the draw, mesh and view values; the context only adds
    // the pipe radius and the caption frame text.
    const TarvexVSetting& record = TarvexVSetting::Get();
    tv::ApplyElementDrawSettings(record);
    // The mesh is rebuilt with the dialog's pipe radius, narrowed to float for the scene.
    if (scene)
        scene->ApplyMeshSettings(record.countEdgesForPipe, record.countBendSegments,
                                 static_cast<float>(context.defaultPipeRadius));
    if (view) {
        view->SetSettings(tv::ViewSettingsFromRecord(record));
        ApplyDimensionSettings(TarvexVFonts::Get().dimension, view->DimensionsLayer());
        // The caption frame is set only when a view exists, together with the view's other
        // settings.
        doc->SetCaptionFrame(context.frameText);
        view->CaptionsLayer().SetStyle(CaptionStyleFromRecord(TarvexVFonts::Get().text));
        view->update();
    }
}

// --- the load-case box -----------------------------------------------------------

void CMainFrame::FillLoadCases()
{
    if (!loadCaseBox)
        return;
    // The blocker keeps the box's signals quiet while it is refilled and releases them when the
    // function returns.
    const QSignalBlocker quiet(loadCaseBox);
    loadCaseBox->clear();
    for (const std::string& name : doc->Model().LoadCases())
        loadCaseBox->addItem(QString::fromStdString(name));
    // The model's load case is 1-based and the box's index 0-based: case 3 selects index 2. A
    // value out of range leaves the first item current.
    const int current = doc->Model().SelectedLoadCase() - 1;
    if (current >= 0 && current < loadCaseBox->count())
        loadCaseBox->setCurrentIndex(current);
    // With no load cases the box is hidden.
    loadCaseBox->setVisible(loadCaseBox->count() > 0);
}

void CMainFrame::OnLoadCasePicked(int index)
{
    if (index < 0)
        return;
    // The entry's text begins with the number of its load case.
    const QString text = loadCaseBox->itemText(index).trimmed();
    // The number is read from the entry's text, not its position. "12 Operating" gives 12. A text
    // with no leading digits, or a lone sign, fails toInt and sends -1.
    int digits = 0;
    if (digits < text.size() && (text[0] == '-' || text[0] == '+'))
        ++digits;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    bool ok = false;
    const int number = text.left(digits).toInt(&ok);
    doc->SwitchLoadCase(ok ? number : -1);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here; dropEvent then opens only the first URL, and only
    // if it is a local file.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const auto urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        doc->OpenDocument(urls.first().toLocalFile());
}

// --- the view -------------------------------------------------------------------

void CMainFrame::CreateView()
{
    // The view is a child of the window and becomes its central widget.
    view = new CTarvexView(doc, this);
    setCentralWidget(view);
    view->setFocus();
    const TarvexVSetting& record = TarvexVSetting::Get();
    tv::ApplyElementDrawSettings(record);
    // The scene is owned here and draws the document's model with its display state.
    scene = std::make_unique<tv::ModelScene>(doc->Model(), &doc->Display());
    scene->ApplyMeshSettings(record.countEdgesForPipe, record.countBendSegments, doc->Model().DefaultRadius());
    view->SetSettings(tv::ViewSettingsFromRecord(record));
    // View and scene point at each other: the view draws the scene's layers, and the scene uses
    // the view's dimension layer. The destructor unhooks the scene first.
    view->SetLayers(scene.get());
    scene->SetDimensionLayer(&view->DimensionsLayer());
    ApplyDimensionSettings(TarvexVFonts::Get().dimension, view->DimensionsLayer());
    // CreateShowHideCommands must run before CreateSymbolCommands, which dereferences
    // showHideCommands. The order also sets where each group's menu entries and status panes
    // appear.
    CreateViewMenus();
    CreateStressCommand();
    CreateViewStatusPanes();
    CreateResultCommands();
    CreateShowHideCommands();
    CreateSymbolCommands();
    CreateCancelCommand();
    view->CaptionsLayer().SetStyle(CaptionStyleFromRecord(TarvexVFonts::Get().text));
    // Text commands are children of the view.
    textCommands = new tv::TextCommands(*doc, *view, view);
    connect(textCommands, &tv::TextCommands::styleApplied, this,
            [](const tv::CaptionStyle& style) { StoreCaptionStyle(style, TarvexVFonts::Get().text); });
    jetForce = new tv::JetForceExport(*view, this);
    // The jet-force export follows the view's interaction mode and selection.
    connect(view, &GLViewWidget::interactionModeChanged, jetForce, &tv::JetForceExport::OnModeChanged);
    connect(view, &CTarvexView::selectionChanged, jetForce, &tv::JetForceExport::OnSelectionChanged);
    // The scene recomputes what the view asks before the view hears of the model.
    connect(doc, &CTarvexVDoc::modelLoaded, this, [this] { scene->Refresh(); });
    connect(doc, &CTarvexVDoc::modelEmptied, this, [this] { scene->Refresh(); });
    // Results refresh the scene the same way, before the view's own resultsLoaded slot connected
    // below.
    connect(doc, &CTarvexVDoc::resultsLoaded, this, [this] { scene->Refresh(); });
    connect(doc, &CTarvexVDoc::modelLoaded, view, &CTarvexView::OnModelLoaded);
    // The saved annotations and view of a file follow it out and back in.
    connect(doc, &CTarvexVDoc::aboutToReplaceModel, view, &CTarvexView::SaveViewText);
    connect(doc, &CTarvexVDoc::modelLoaded, view, &CTarvexView::LoadViewText);
    connect(view, &CTarvexView::statusNote, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(doc, &CTarvexVDoc::modelEmptied, view, &CTarvexView::OnModelEmptied);
    connect(doc, &CTarvexVDoc::resultsLoaded, view, &CTarvexView::OnResultsLoaded);
    connect(doc, &CTarvexVDoc::resultsLoaded, this, &CMainFrame::FillLoadCases);
    connect(doc, &CTarvexVDoc::operationCancelled, view, &CTarvexView::CancelOperation);
    // Toggling pipe caps writes 1 or 0 into the settings record and stores the settings at once.
    connect(view, &CTarvexView::capsChanged, this, [this](bool caps) {
        TarvexVSetting::Get().closingPipes = caps ? 1 : 0;
        StoreSettingsAndReport(this);
    });
    // The camera panes are rewritten after every frame and every camera change.
    connect(view, &CTarvexView::frameDrawn, this, &CMainFrame::UpdateViewPanes);
    connect(view, &GLViewWidget::cameraChanged, this, &CMainFrame::UpdateViewPanes);
    connect(view, &GLViewWidget::contextMenuRequested, this, &CMainFrame::ShowViewContextMenu);
    connect(view, &GLViewWidget::contextCreationFailed, this, &CMainFrame::ShowMissingContext);
    // Shortcuts of disabled commands must not fire, so the rules are also kept fresh on a timer.
    auto* rules = new QTimer(this);
    // The timer belongs to the window and runs for its whole life.
    rules->setInterval(250);
    connect(rules, &QTimer::timeout, this, &CMainFrame::UpdateViewActions);
    rules->start();
}

void CMainFrame::CreateResultCommands()
{
    resultCommands = new ResultCommands(doc, view, this);
    // The result commands' actions go into the Modes menu, and their panes into the status bar.
    resultCommands->AddActions(ViewMenu("Modes"));
    resultCommands->AddStatusPanes(statusBar());
    // The scene's deformed shape reads the animator owned by resultCommands, a child of this
    // window.
    scene->DeformedShape().animator = &resultCommands->Animator();
    connect(view, &CTarvexView::frameDrawn, resultCommands, &ResultCommands::UpdateStatusPanes);
    connect(doc, &CTarvexVDoc::modelLoaded, resultCommands, &ResultCommands::UpdateActions);
    connect(doc, &CTarvexVDoc::resultsLoaded, resultCommands, &ResultCommands::UpdateActions);
    // One slot serves three document signals.
    for (auto signal : {&CTarvexVDoc::modelLoaded, &CTarvexVDoc::resultsLoaded, &CTarvexVDoc::modelEmptied})
        connect(doc, signal, resultCommands, &ResultCommands::UpdateStatusPanes);
    // Shortcuts of disabled commands must not fire: the rules stay fresh.
    auto* rules = new QTimer(resultCommands);
    rules->setInterval(250);
    connect(rules, &QTimer::timeout, resultCommands, &ResultCommands::UpdateActions);
    rules->start();
}

void CMainFrame::CreateCancelCommand()
{
    auto* cancel = new QAction(tv::BiText{"&Cancel operation", "&Отменить операцию"}.get(), this);
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancel, &QAction::triggered, this, &CMainFrame::CancelOperation);
    // Esc triggers this action from the Modes menu and cancels in the order CancelOperation
    // describes.
    ViewMenu("Modes")->addAction(cancel);
}

void CMainFrame::CancelOperation()
{
    // A running animation stops first; then a result display ends; with
    // neither, Esc puts the window away.
    if (resultCommands && resultCommands->Animator().Running()) {
        resultCommands->StopAnimation();
        view->update();
        return;
    }
    CModel& model = doc->Model();
    if (model.ResultDisplayMode() != ResultNone) {
        model.LeaveResultDisplay();
        // The display copy takes the model's new mode, so the two agree before actions and panes
        // are refreshed.
        doc->Display().resultDisplayMode = model.ResultDisplayMode();
        UpdateViewActions();
        if (resultCommands)
            resultCommands->UpdateStatusPanes();
        view->update();
        return;
    }
    showMinimized();
}

void CMainFrame::CreateSymbolCommands()
{
    // The kinds' switches are reached by their keys only.
    for (const SymbolSwitch& sw : SymbolSwitches()) {
        // Menu texts are Latin-1. A key of 0 gives no shortcut; any other key is combined with
        // Shift.
        auto* a = new QAction(QString::fromLatin1(sw.menuText), this);
        if (sw.key)
            a->setShortcut(QKeySequence(Qt::SHIFT | static_cast<Qt::Key>(sw.key)));
        const std::uint16_t bit = sw.bit;
        connect(a, &QAction::triggered, this, [this, bit] { doc->ToggleSymbols(bit); });
        // Added to the window, not to a menu, so the shortcut works although no menu shows it.
        addAction(a);
        symbolActions.push_back(a);
    }
    auto* dialog = new QAction(tv::BiText{"S&ymbols...", "С&имволы..."}.get(), this);
    dialog->setShortcut(QKeySequence(Qt::Key_F3));
    connect(dialog, &QAction::triggered, this, [this] {
        // With no elements the dialog does not open. Otherwise the view is frozen for the whole
        // modal run and unfrozen after exec returns.
        if (doc->Model().ElementCount() == 0)
            return;
        view->Freeze();
        SupportDlg dlg(*doc, this);
        dlg.exec();
        view->Unfreeze();
    });
    ViewMenu("Modes")->addAction(dialog);
    // A switch works only for a kind the loaded model has.
    auto rules = [this, dialog] {
        const CViewComponentsManager& c = doc->ViewComponents();
        const bool loaded = doc->Model().ElementCount() > 0;
        for (std::size_t k = 0; k < symbolActions.size(); ++k) {
            const std::uint16_t bit = SymbolSwitches()[k].bit;
            symbolActions[k]->setEnabled(loaded && c.Present(bit));
            // An action is checked only when a model is loaded and its kind is both present and
            // shown.
            symbolActions[k]->setCheckable(true);
            symbolActions[k]->setChecked(loaded && c.Present(bit) && c.Shown(bit));
        }
        dialog->setEnabled(loaded);
    };
    // The rules run on load, on emptying, on every display change, and once now.
    for (auto signal : {&CTarvexVDoc::modelLoaded, &CTarvexVDoc::modelEmptied, &CTarvexVDoc::displayChanged})
        connect(doc, signal, this, rules);
    rules();
    connect(doc, &CTarvexVDoc::displayChanged, view, [this] { view->update(); });
    // The show/hide commands share the document's component toggles and state store.
    showHideCommands->SetSupportToggles(&doc->ViewComponents());
    showHideCommands->SetStore(&doc->StateStore());
}

void CMainFrame::CreateShowHideCommands()
{
    showHideCommands = new tv::ShowHideCommands(doc, this);
    QMenu* menu = ViewMenu(QStringLiteral("View"));
    auto* showHide = new QAction(QStringLiteral("Sho&w/Hide dialog..."), this);
    showHide->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::SHIFT | Qt::Key_F4)});
    auto* selection = new QAction(QStringLiteral("&Selection..."), this);
    selection->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    menu->addAction(showHide);
    menu->addAction(selection);
    connect(showHide, &QAction::triggered, this,
            [this] { showHideCommands->OnShowHide(QGuiApplication::keyboardModifiers()); });
    connect(selection, &QAction::triggered, this, [this] { showHideCommands->OnSelection(); });
    connect(showHideCommands, &tv::ShowHideCommands::modelChanged, view, [this] { view->update(); });
    // Both commands follow the same Enabled() rule.
    auto enable = [this, showHide, selection] {
        showHide->setEnabled(showHideCommands->Enabled());
        selection->setEnabled(showHideCommands->Enabled());
    };
    for (auto signal : {&CTarvexVDoc::modelLoaded, &CTarvexVDoc::modelEmptied})
        connect(doc, signal, this, enable);
    enable();
}

QMenu* CMainFrame::ViewMenu(const QString& path)
{
    // Menus are cached by full path, so a second request for "Modes" returns the same menu.
    auto found = viewMenus.find(path);
    if (found != viewMenus.end())
        return found->second;
    QMenu* menu = nullptr;
    // For a path such as "A/B", the last slash splits it: "A" is found or made first, and "B"
    // becomes its submenu.
    const int slash = path.lastIndexOf('/');
    if (slash < 0) {
        // Top-level menus are shared with other commands: reuse one of the same title.
        for (QAction* a : menuBar()->actions())
            if (a->menu() && a->menu()->title().remove('&') == path)
                menu = a->menu();
        if (!menu)
            menu = menuBar()->addMenu(path);
    } else {
        QMenu* parentMenu = ViewMenu(path.left(slash));
        // The submenu belongs to its parent menu. It is inserted before the File menu's separator
        // there, or appended elsewhere, because insertMenu with a null point appends.
        menu = new QMenu(path.mid(slash + 1), parentMenu);
        parentMenu->insertMenu(ViewCommandInsertPoint(parentMenu), menu);
    }
    // Every view menu refreshes action states just before it opens.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateViewActions);
    viewMenus[path] = menu;
    return menu;
}

void CMainFrame::CreateViewMenus()
{
    for (const tv::ViewCommandEntry& entry : tv::ViewCommands()) {
        QMenu* menu = ViewMenu(QString::fromLatin1(entry.menu));
        QString text = QString::fromLatin1(entry.text);
        auto* action = new QAction(this);
        // The key text is appended only when the entry has no real shortcut; otherwise Qt shows
        // the shortcut itself. The check reads keyText[0], so keyText must not be null.
        if (entry.keys.empty() && entry.keyText[0] != '\0')
            text += '\t' + QString::fromLatin1(entry.keyText);
        action->setText(text);
        action->setShortcuts(QList<QKeySequence>(entry.keys.begin(), entry.keys.end()));
        action->setCheckable(entry.checkable);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] {
            view->OnCommand(id);
            // States are refreshed after each command, since a command can change what others
            // allow.
            UpdateViewActions();
        });
        menu->insertAction(ViewCommandInsertPoint(menu), action);
        // A repeated id replaces the map entry; the earlier action stays in its menu but is no
        // longer updated.
        viewActions[id] = action;
    }
    UpdateViewActions();
}

QAction* CMainFrame::ViewCommandInsertPoint(QMenu* menu) const
{
    // In the File menu the view's commands stay above the recent files and Exit;
    // elsewhere they are appended.
    if (fileViewCommandsEnd && menu->actions().contains(fileViewCommandsEnd))
        return fileViewCommandsEnd;
    return nullptr;
}

QAction* CMainFrame::ViewAction(int id) const
{
    auto found = viewActions.find(id);
    // An unknown id gives nullptr, which the context menu skips.
    return found == viewActions.end() ? nullptr : found->second;
}

void CMainFrame::CreateStressCommand()
{
    stressAction = new QAction(tv::BiText{"S&tresses...", "&Напряжения..."}.get(), this);
    stressAction->setShortcut(QKeySequence(Qt::Key_F6));
    stressAction->setCheckable(true);
    connect(stressAction, &QAction::triggered, this, [this] {
        int entry = -1;
        // The stress command returns a result code and writes the chosen table entry.
        const int result = tv::RunStressesCommand(*doc, view, this, &entry);
        UpdateViewActions();
        // The results table opens at the chosen stress case.
        if (result == StressDlg::ShowInTable && entry >= 0 && entry < doc->Model().StressTableCount())
            ResultViewer::ShowResultsTable(doc, view, this, entry, true);
    });
    ViewMenu("Modes")->addAction(stressAction);

    // This action goes into no menu here; it is reached from the view's context menu.
    legendAction = new QAction(tv::BiText{"Legend settings...", "Настройка легенды..."}.get(), this);
    connect(legendAction, &QAction::triggered, this, [this] {
        LegendShiftDlg dialog(scene->Legends().first, this);
        // Each call of apply writes the first legend's position back into the scene and repaints.
        dialog.apply = [this](const tv::LegendPosition& p) {
            scene->Legends().first = p;
            view->update();
        };
        dialog.exec();
    });
}

void CMainFrame::UpdateViewActions()
{
    // Both stress actions are made together, so checking one covers both.
    if (stressAction) {
        stressAction->setEnabled(tv::StressesCommandEnabled(*doc));
        stressAction->setChecked(tv::StressesCommandChecked(*doc));
        // Legend settings need a loaded model with the stress display on.
        legendAction->setEnabled(doc->Model().ElementCount() > 0 && tv::StressesCommandChecked(*doc));
    }
    if (!view)
        return;
    for (auto& [id, action] : viewActions) {
        action->setEnabled(view->IsCommandEnabled(id));
        // Only checkable actions get their checked state from the view.
        if (action->isCheckable())
            action->setChecked(view->IsCommandChecked(id));
    }
}

void CMainFrame::ShowViewContextMenu(const QPoint& globalPos)
{
    // States are refreshed first, because the context menu shares the same action objects as the
    // menus.
    UpdateViewActions();
    QMenu menu(this);
    for (int id : tv::ViewContextMenu()) {
        // An id of 0 in the list marks a separator.
        if (id == 0)
            menu.addSeparator();
        else if (QAction* action = ViewAction(id))
            menu.addAction(action);
    }
    if (legendAction)
        menu.addAction(legendAction);
    menu.exec(globalPos);
}

void CMainFrame::CreateViewStatusPanes()
{
    phiPane = new QLabel(this);
    thetaPane = new QLabel(this);
    scalePane = new QLabel(this);
    phiPane->setMinimumWidth(80);
    thetaPane->setMinimumWidth(90);
    scalePane->setMinimumWidth(115);
    // The three camera panes share the spare width equally, from stretch 1 each, above their
    // minimum widths.
    statusBar()->addPermanentWidget(phiPane, 1);
    statusBar()->addPermanentWidget(thetaPane, 1);
    statusBar()->addPermanentWidget(scalePane, 1);
    loadCaseBox = new QComboBox(statusBar());
    loadCaseBox->setObjectName("loadCaseBox");
    loadCaseBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    loadCaseBox->setMinimumWidth(125);
    statusBar()->addPermanentWidget(loadCaseBox);
    // The box stays hidden until FillLoadCases finds load cases.
    loadCaseBox->hide();
    // activated fires only on a user pick, not when FillLoadCases sets the index.
    connect(loadCaseBox, qOverload<int>(&QComboBox::activated), this, &CMainFrame::OnLoadCasePicked);
    UpdateViewPanes();
}

void CMainFrame::UpdateViewPanes()
{
    if (!view || !phiPane)
        return;
    // Language 1 gives English labels; any other value gives Russian ones.
    const bool english = doc->Language() == 1;
    const tv::Camera& camera = view->Camera();
    phiPane->setText((english ? QString(" Phi = %1") : QString::fromUtf8(" Угол = %1")).arg(camera.phi));
    thetaPane->setText((english ? QString(" Theta = %1") : QString::fromUtf8(" Наклон = %1")).arg(camera.theta));
    // The scale is shown with five decimals: 0.5 is written 0.50000.
    scalePane->setText((english ? QString(" Scale = %1") : QString::fromUtf8(" Масштаб = %1"))
                           .arg(view->StatusScale(), 0, 'f', 5));
}

void CMainFrame::ShowMissingContext()
{
    auto* message = new QLabel(this);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setText(doc->Language() == 1
                         ? QString("TarvexV error: OpenGL could not be started. The view needs an OpenGL "
                                   "compatibility context with the fixed-function calls; the model cannot be shown.")
                         : QString::fromUtf8("Ошибка TarvexV: не удалось запустить OpenGL. Для окна модели "
                                             "нужен совместимый контекст OpenGL; модель не может быть показана."));
    // The view stays alive (its commands are wired) but is no longer shown.
    QWidget* old = takeCentralWidget();
    // takeCentralWidget gives up the view; reparenting it to the window keeps it alive and deleted
    // with the window, while the message takes its place.
    old->setParent(this);
    old->hide();
    setCentralWidget(message);
}

void CMainFrame::CreateTableCommands()
{
    QMenu* results = nullptr;
    // The Results menu is reused if one exists, with the same '&'-free title match as ViewMenu.
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->menu()->title().remove('&') == "Results")
            results = a->menu();
    if (!results)
        results = menuBar()->addMenu(tr("&Results"));
    tableAction = results->addAction(tv::BiText{"&Table...", "&Таблица..."}.get(), this,
                                     &CMainFrame::OpenResultsTable);
    tableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The table is enabled when the model has elements and either displacement forms or stress
    // tables.
    auto update = [this] {
        const CModel& model = doc->Model();
        tableAction->setEnabled(model.ElementCount() > 0 &&
                                (model.Displacements().HasForms() || model.StressTableCount() > 0));
    };
    connect(doc, &CTarvexVDoc::modelLoaded, this, update);
    connect(doc, &CTarvexVDoc::modelEmptied, this, update);
    connect(doc, &CTarvexVDoc::resultsLoaded, this, update);
    update();
    // The view exists here, since CreateView runs earlier in the constructor.
    if (view)
        connect(view, &CTarvexView::resultsTableRequested, this, &CMainFrame::OpenResultsTable);
}

void CMainFrame::OpenResultsTable()
{
    // An empty model opens no table.
    if (doc->Model().ElementCount() > 0)
        ResultViewer::ShowResultsTable(doc, view, this, 0, false);
}
