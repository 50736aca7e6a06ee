/*
 * Builds the main window around the document: the view with its model scene, the status panes, and
 * the command registry with its menus and toolbars. It also adds the objects that handle results,
 * show/hide, captions and force export. The document's signals drive refreshes of the scene, the
 * view, the status panes and the command states. Language, theme, toolbars, window place and
 * recent files are written into the document's settings record and stored at once or on close.
 * CreateView must run before CreateCommands, because the document commands take the view, scene,
 * result commands and show/hide commands it makes.
 */
#include "app/MainWindow.h"

#include "app/AboutDialog.h"
#include "app/ApplicationIcon.h"
#include "document/Document.h"
#include "app/DimensionSettings.h"
#include "app/DocumentCommands.h"
#include "display/ResultModes.h"
#include "app/HelpGuide.h"
#include "app/LoadProgressReporter.h"
#include "app/QtTranslations.h"
#include "app/ResultCommands.h"
#include "app/SettingDialog.h"
#include "widgets/ProgressPane.h"
#include "widgets/SettingsSaveReport.h"
#include "app/ToolbarCustomizeDialog.h"
#include "app/ViewPortAdapter.h"
#include "settings/AppSettings.h"
#include "commands/Command.h"
#include "commands/CommandFamilies.h"
#include "commands/CommandIcons.h"
#include "commands/CommandIds.h"
#include "commands/MenuLayout.h"
#include "commands/Themes.h"
#include "tables/ResultViewer.h"
#include "tables/ShowHideCommands.h"
#include "text/TextLanguage.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/TextCommands.h"
#include "app/CaptionSettings.h"
#include "export/dxfui/DxfCommand.h"
#include "export/image/ImageExport.h"
#include "export/jetforceui/JetForceExport.h"
#include "export/print/ViewPrint.h"
#include "view/ViewSceneSetup.h"
#include "render/frame/ViewSettingsRecord.h"
#include "view/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Turns a two-language text into a QString in the current language, read as UTF-8.
QString T(const tv::BiText& text) { return QString::fromUtf8(text.get()); }

} // namespace

MainWindow::MainWindow(Document* d, QWidget* parent)
    : QMainWindow(parent), doc(d),
      theme(tv::ValidTheme(static_cast<int>(d->Settings().Record().workspace.look.value_or(tv::cmd::ThemeDefault))))
{
    setWindowTitle("TarvexV");
    setWindowIcon(tv::ApplicationIcon());
    setAcceptDrops(true);
    resize(1100, 750);
    // Opening a page and choosing a file go through these function members, so ShowHelp and
    // OpenFile reach the desktop and the file dialog only through them.
    openUrl = [](const QString& page) { return QDesktopServices::openUrl(QUrl::fromLocalFile(page)); };
    chooseFileToOpen = [this](const QString& title, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(this, title, folder, filter);
    };
    connect(doc, &Document::modelLoaded, this, [this] {
        // A reload, or the file already at the top, changes nothing to store.
        const std::vector<std::string> before = Workspace().RecentFiles();
        // Paths are stored with native separators; OpenFile turns them back before taking a folder
        // from one.
        Workspace().AddRecentFile(QDir::toNativeSeparators(doc->FilePath()).toStdString());
        if (Workspace().RecentFiles() != before)
            StoreSettingsAndReport(this, doc->Settings());
    });

    // The view comes first: the progress reporter and the commands need the view, scene and result
    // commands that CreateView makes.
    CreateView();
    elementsPane = new QLabel(this);
    statusBar()->addPermanentWidget(elementsPane);
    progressPane = new ProgressPane(this);
    statusBar()->addWidget(progressPane);
    // The reporter is parented to the window and deleted with it, so no pointer to it is kept.
    new LoadProgressReporter(*doc, *view, *progressPane, this);
    CreateCommands();
    CreateToolbars();
    LoadToolbarState();
    // Retranslate uses the registry and the toolbars and builds the menus, so it must follow their
    // creation.
    Retranslate();
    ApplyLook();

    doc->SetMessageParent(this);
    connect(doc, &Document::modelLoaded, this, &MainWindow::UpdateStatus);
    connect(doc, &Document::modelEmptied, this, &MainWindow::UpdateStatus);
    connect(doc, &Document::loadFailed, this, &MainWindow::ShowLoadFailure);
    connect(doc, &Document::loadWarning, this, &MainWindow::ShowLoadWarning);
    connect(doc, &Document::stateSaveFailed, this, [this](const QString& text) { ShowSavedFileWarning(this, text); });
    for (auto signal : {&Document::modelLoaded, &Document::modelEmptied, &Document::resultsLoaded,
                        &Document::displayChanged})
        connect(doc, signal, this, &MainWindow::UpdateCommands);
    // The note on a state file that was not read comes once the window is up,
    // in the language chosen at start.
    QTimer::singleShot(0, this, [this] { ShowSavedFileWarning(this, doc->StateLoadNote()); });
    UpdateStatus();
}

MainWindow::~MainWindow()
{
    // The view outlives this body as a child widget; it must not draw a scene that is gone.
    if (view)
        view->SetLayers(nullptr);
}

// --- commands -------------------------------------------------------------------

void MainWindow::CreateCommands()
{
    // The registry is a child of the window and is deleted with it.
    registry = new tv::CommandRegistry(this);
    documentCommands =
        std::make_unique<DocumentCommands>(*doc, *view, *scene, *resultCommands, *showHideCommands, this, dialogMemory);
    viewCommands = std::make_unique<ViewPortAdapter>(*view);
    tv::AddFileCommands(*registry, *this, *viewCommands);
    tv::AddEditCommands(*registry, *viewCommands);
    tv::AddDisplayCommands(*registry, *viewCommands);
    tv::AddModelCommands(*registry, *documentCommands, *this);
    tv::AddResultCommands(*registry, *documentCommands);
    tv::AddShellCommands(*registry, *this);
    // After each command the result and view panes are refreshed, since a command may change the
    // results shown or the camera.
    connect(registry, &tv::CommandRegistry::commandRan, this, [this] {
        if (resultCommands)
            resultCommands->UpdateStatusPanes();
        UpdateViewPanes();
    });
    // Shortcuts of disabled commands must not fire, so the rules are also kept fresh on a timer.
    auto* rules = new QTimer(this);
    // Every 250 ms the enabled states are recomputed, as well as on the document signals and when
    // a menu opens.
    rules->setInterval(250);
    connect(rules, &QTimer::timeout, this, &MainWindow::UpdateCommands);
    rules->start();
}

QAction* MainWindow::CommandAction(int id) const { return registry->Action(id); }

void MainWindow::UpdateCommands()
{
    if (registry)
        registry->UpdateStates();
}

void MainWindow::BuildMenus()
{
    tv::BuildMenuBar(menuBar(), *registry, [this](int id, QMenu* menu) {
        // The recent-files menu is filled each time it opens, so it lists the files as they are at
        // that moment.
        if (id == tv::kRecentFilesMenu) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillRecentMenu(menu); });
        } else if (id == tv::kToolbarsMenu) {
            auto fill = [this, menu] {
                menu->clear();
                for (QToolBar* bar : toolbars)
                    menu->addAction(bar->toggleViewAction());
                menu->addSeparator();
                menu->addAction(registry->Action(tv::cmd::CustomizeToolbars));
            };
            // Filled now and again when it opens (the bars' titles follow the language).
            fill();
            connect(menu, &QMenu::aboutToShow, this, fill);
        }
    });
    // Each top-level menu refreshes the command states just before it opens, so its entries show
    // the current rules.
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            connect(a->menu(), &QMenu::aboutToShow, this, &MainWindow::UpdateCommands);
}

void MainWindow::UpdateEmptyHint()
{
    if (!emptyHint || !view)
        return;
    emptyHint->setText(T({"No results file is open.\n\nOpen one with File \u203A Open... (Ctrl+O), drop it on this "
                          "window, or name it on the command line: tarvexv FILE.bin",
                          "Файл результатов не открыт.\n\nОткройте его командой Файл \u203A Открыть... (Ctrl+O), "
                          "перетащите его в это окно или укажите в командной строке: tarvexv ФАЙЛ.bin"}));
    // The hint shows only while the model has no elements, whether the count is zero or below.
    emptyHint->setVisible(doc->Model().ElementCount() <= 0);
}

void MainWindow::Retranslate()
{
    UpdateEmptyHint();
    registry->Retranslate();
    BuildMenus();
    const auto& layouts = tv::Toolbars();
    // Bars and layouts share an index, since CreateToolbars made one bar per layout in layout
    // order.
    for (std::size_t k = 0; k < toolbars.size(); ++k) {
        toolbars[k]->setWindowTitle(T(layouts[k].title));
        toolbars[k]->toggleViewAction()->setText(T(layouts[k].title));
    }
    UpdateViewPanes();
    if (resultCommands)
        resultCommands->UpdateStatusPanes();
    UpdateCommands();
    if (view)
        view->update();
}

void MainWindow::SetLanguage(int language)
{
    // Language 2 selects Russian and any other value English, for Qt's own texts as well as the
    // locale.
    QLocale::setDefault(QLocale(language == 2 ? QLocale::Russian : QLocale::English));
    tv::UseQtRussianTexts(language == 2);
    doc->SetLanguage(language);
    // The settings are stored only when the language actually changed, so choosing the current
    // language writes nothing.
    if (doc->Settings().Record().language != language) {
        doc->Settings().Record().language = language;
        StoreSettingsAndReport(this, doc->Settings());
    }
    Retranslate();
    // Open windows with texts of their own follow at once.
    if (showHideCommands)
        showHideCommands->Reopen();
    if (textCommands)
        textCommands->ReopenDialog();
    if (jetForce)
        jetForce->ReopenStatistics();
    // The open table's tab is remembered, the table is deleted, and a new one is opened at form 0
    // of that same tab.
    if (ResultViewer* table = doc->ResultsTable()) {
        const tv::TableTab tab = table->CurrentTab();
        // The table builds its texts when it is made: a new one takes the language.
        delete table;
        if (ResultViewer* reopened = ResultViewer::ShowResultsTable(doc, view, this, 0, false))
            reopened->SelectTabAndForm(tab, 0);
    }
}

// --- toolbars -------------------------------------------------------------------

void MainWindow::CreateToolbars()
{
    const auto& layouts = tv::Toolbars();
    // One empty set per layout is made before the loop, since SetHiddenButtons writes into
    // hiddenButtons by index.
    hiddenButtons.assign(layouts.size(), {});
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        auto* bar = new QToolBar(T(layouts[k].title), this);
        bar->setObjectName(layouts[k].objectName);
        bar->setIconSize(QSize(21, 21));
        // The extra-data and dimensions bars dock only at the top.
        if (k >= 4)
            bar->setAllowedAreas(Qt::TopToolBarArea);
        // Modes with results, and extra data with dimensions, share a row.
        if (k == 2 || k == 4)
            addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bar);
        toolbars.push_back(bar);
        // Each new bar is first filled with all its buttons.
        SetHiddenButtons(static_cast<int>(k), {});
    }
}

void MainWindow::SetHiddenButtons(int index, const std::set<int>& ids)
{
    // An index outside the bars is ignored, and nothing changes.
    if (index < 0 || index >= static_cast<int>(toolbars.size()))
        return;
    hiddenButtons[index] = ids;
    const tv::ToolbarLayout& layout = tv::Toolbars()[index];
    tv::ToolbarLayout shown = layout;
    shown.buttons.clear();
    for (int id : layout.buttons)
        if (id == 0 || ids.count(id) == 0)
            shown.buttons.push_back(id);
    // Every bar ends with its customise button.
    shown.buttons.push_back(0);
    shown.buttons.push_back(tv::cmd::CustomizeToolbars);
    // The bar is refilled from the filtered copy; the shared layout in tv::Toolbars is left as it
    // was.
    tv::FillToolbar(toolbars[index], shown, *registry);
}

void MainWindow::SaveToolbarState()
{
    tv::WorkspaceSetting& workspace = Workspace();
    const auto& layouts = tv::Toolbars();
    // The stored list is rebuilt from scratch on each save, with one state per bar in layout
    // order.
    workspace.toolbars.clear();
    for (std::size_t k = 0; k < toolbars.size(); ++k) {
        tv::ToolbarState state;
        state.name = layouts[k].objectName;
        state.visible = !toolbars[k]->isHidden();
        state.area = static_cast<int>(toolBarArea(toolbars[k]));
        state.hiddenButtons.assign(hiddenButtons[k].begin(), hiddenButtons[k].end());
        workspace.toolbars.push_back(state);
    }
    // Qt's saved docking layout is copied byte for byte into the settings; LoadToolbarState hands
    // the same bytes back to restoreState.
    const QByteArray layout = saveState();
    workspace.toolbarLayout.assign(layout.begin(), layout.end());
}

void MainWindow::LoadToolbarState()
{
    const tv::WorkspaceSetting& workspace = Workspace();
    const auto& layouts = tv::Toolbars();
    const auto& layout = workspace.toolbarLayout;
    // With no stored layout, restoreState is skipped and the bars keep the places CreateToolbars
    // gave them.
    if (!layout.empty())
        restoreState(QByteArray(reinterpret_cast<const char*>(layout.data()), static_cast<int>(layout.size())));
    for (std::size_t k = 0; k < toolbars.size(); ++k) {
        // A stored state is matched to its bar by object name rather than by position in the list.
        const auto stored = std::find_if(workspace.toolbars.begin(), workspace.toolbars.end(),
                                         [&](const tv::ToolbarState& s) { return s.name == layouts[k].objectName; });
        if (stored == workspace.toolbars.end())
            continue;
        std::set<int> hidden;
        // Only the bar's own buttons can be hidden; anything else in the settings is ignored.
        for (int id : stored->hiddenButtons)
            for (int own : layouts[k].buttons)
                if (own != 0 && own == id)
                    hidden.insert(own);
        SetHiddenButtons(static_cast<int>(k), hidden);
        // A bar with no stored state keeps the visibility it had after restoreState.
        toolbars[k]->setVisible(stored->visible);
    }
}

void MainWindow::ShowAtRememberedPlace()
{
    const std::optional<tv::MainWindowPlace>& place = Workspace().mainWindow;
    if (place) {
        QList<QRect> areas;
        for (const QScreen* screen : QGuiApplication::screens())
            areas.append(screen->availableGeometry());
        // When PlaceOnScreens gives no rectangle, the size set in the constructor stays.
        if (auto placed = PlaceOnScreens(QRect(place->x, place->y, place->width, place->height), areas))
            setGeometry(*placed);
        // The maximised flag is honoured even when the stored rectangle could not be placed.
        if (place->maximised) {
            showMaximized();
            return;
        }
    }
    show();
}

void MainWindow::RememberPlace()
{
    // A maximised window keeps the place it goes back to when restored.
    const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    // An invalid rectangle is not stored, so the place saved earlier is kept.
    if (normal.isValid())
        Workspace().mainWindow = tv::MainWindowPlace{normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
}

tv::WorkspaceSetting& MainWindow::Workspace() { return doc->Settings().Record().workspace; }

void MainWindow::CustomizeToolbars()
{
    // The dialog starts from the current hidden sets; on accept every bar is refilled, and on
    // cancel nothing changes. The new sets reach the settings only when SaveToolbarState runs on
    // close.
    ToolbarCustomizeDialog dialog(*registry, this, hiddenButtons);
    if (dialog.exec() == QDialog::Accepted)
        for (std::size_t k = 0; k < toolbars.size(); ++k)
            SetHiddenButtons(static_cast<int>(k), dialog.Hidden(static_cast<int>(k)));
}

QMenu* MainWindow::createPopupMenu()
{
    auto* menu = new QMenu(this);
    for (QToolBar* bar : toolbars)
        menu->addAction(bar->toggleViewAction());
    menu->addAction(registry->Action(tv::cmd::StatusBar));
    menu->addSeparator();
    menu->addAction(registry->Action(tv::cmd::CustomizeToolbars));
    return menu;
}

// The bar is shown when it is hidden and hidden when it is shown.
void MainWindow::ToggleStatusBar() { statusBar()->setVisible(statusBar()->isHidden()); }

bool MainWindow::StatusBarShown() const { return !statusBar()->isHidden(); }

void MainWindow::SetTheme(int id)
{
    theme = tv::ValidTheme(id);
    // The validated theme, not the requested id, is what gets stored.
    Workspace().look = static_cast<std::uint32_t>(theme);
    StoreSettingsAndReport(this, doc->Settings());
    ApplyLook();
    update();
}

void MainWindow::ApplyLook()
{
    // The theme is applied only when the application object is a QApplication, but the icons are
    // recoloured in either case.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        tv::ApplyTheme(*app, theme);
    // The pictograms' ink follows the palette of the theme.
    tv::SetCommandIcons(*registry, QApplication::palette());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The place and the toolbar states are written into the record first, so that the single store
    // that follows writes them all.
    RememberPlace();
    SaveToolbarState();
    StoreSettingsAndReport(this, doc->Settings());
    QMainWindow::closeEvent(event);
}

// --- help and about ------------------------------------------------------------

QString MainWindow::HelpPage() const
{
    return tv::ProgramGuidePage(tv::russianTexts());
}

void MainWindow::ShowHelp()
{
    const QString page = HelpPage();
    // An empty page means that no folder held a guide in either language.
    if (page.isEmpty()) {
        QMessageBox::warning(this, "TarvexV",
                             T({"The user guide was not found in the program's shared files "
                                "(share/tarvexv/guide/en/index.html).",
                                "Руководство пользователя не найдено в общих файлах программы "
                                "(share/tarvexv/guide/ru/index.html)."}));
        return;
    }
    // When the page cannot be opened, the message names the page's path.
    if (!openUrl(page))
        QMessageBox::warning(this, "TarvexV",
                             T({"The user guide could not be opened: ", "Не удалось открыть руководство: "}) + page);
}

void MainWindow::ShowAbout()
{
    AboutDialog dialog(this);
    dialog.exec();
}

// --- files ----------------------------------------------------------------------

void MainWindow::OpenFile()
{
    // The dialog starts where the file shown lies, else where the last one opened did.
    QString folder;
    // With no file shown and no recent files, folder stays empty and the dialog starts where it
    // chooses.
    if (!doc->FilePath().isEmpty())
        folder = QFileInfo(doc->FilePath()).absolutePath();
    else if (!Workspace().RecentFiles().empty())
        folder = QFileInfo(QDir::fromNativeSeparators(QString::fromStdString(Workspace().RecentFiles().front())))
                     .absolutePath();
    const QString path = chooseFileToOpen(T({"Open", "Открыть"}), folder, "TarvexV Files (*.bin)");
    // A cancelled dialog gives an empty path, and then nothing is opened.
    if (!path.isEmpty())
        doc->OpenDocument(path);
}

void MainWindow::Reload() { doc->Reload(); }

bool MainWindow::CanReload() const { return doc->CanReload(); }

void MainWindow::ExportDxf() { tv::RunDxfExportCommand(*view); }

void MainWindow::ExportImage() { tv::RunImageExportCommand(*view); }

QPrinter& MainWindow::Printer()
{
    // Made on first use: a printer looks for the system's print service.
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

void MainWindow::Print() { tv::RunPrintCommand(*view, Printer()); }

void MainWindow::PrintPreview() { tv::RunPrintPreviewCommand(*view, Printer()); }

void MainWindow::PrintSetup() { tv::RunPrintSetupCommand(view, Printer()); }

void MainWindow::Exit() { close(); }

void MainWindow::FillRecentMenu(QMenu* menu)
{
    menu->clear();
    const std::vector<std::string>& files = Workspace().RecentFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = QString::fromStdString(files[i]);
        // The first nine entries get the mnemonics 1 to 9 and the tenth gets 0; for example, i = 9
        // shows "&0". Any entries after that show their plain number.
        menu->addAction(QString("&%1 %2").arg(i + 1 == 10 ? 0 : i + 1).arg(path), this, [this, path] { OpenRecent(path); });
    }
    // An empty list shows a single disabled entry, so the menu is never blank.
    if (files.empty())
        menu->addAction(T({"(none)", "(нет)"}))->setEnabled(false);
}

void MainWindow::OpenRecent(const QString& path)
{
    // A file that is gone leaves the list; the open attempt tells the user why.
    if (!QFileInfo::exists(path)) {
        // The missing file is dropped and the settings stored before the open attempt, which then
        // reports the failure.
        Workspace().RemoveRecentFile(path.toStdString());
        StoreSettingsAndReport(this, doc->Settings());
    }
    doc->OpenDocument(path);
}

void MainWindow::UpdateStatus()
{
    FillLoadCases();
    // The permanent pane shows the model's element count.
    elementsPane->setText(QString::number(doc->Model().ElementCount()));
    UpdateCommands();
    if (!doc->FilePath().isEmpty())
        setWindowTitle(QFileInfo(doc->FilePath()).fileName() + " - TarvexV");
}

void MainWindow::ShowLoadFailure(const QString& text)
{
    // An empty failure text leaves the status bar untouched.
    if (!text.isEmpty())
        statusBar()->showMessage(text);
}

void MainWindow::ShowLoadWarning(const QString& text)
{
    // An empty warning leaves the status bar untouched.
    if (!text.isEmpty())
        statusBar()->showMessage(text);
}

void MainWindow::OpenSettings()
{
    SettingDialogContext ctx;
    // The context carries values that come from the document rather than from the settings record.
    ctx.language = doc->Language();
    ctx.defaultPipeRadius = doc->Model().DefaultRadius();
    ctx.hasDimensions = !doc->Dimensions().Empty();
    ctx.frameText = doc->CaptionFrame();
    // The dialog's geometry is kept in dialogMemory, and ApplySettings runs with the context
    // whenever the dialog applies its settings.
    RunSettingsCommand(this, doc->Settings(), ctx, dialogMemory.settingsGeometry, SettingDialog::PlatformHooks(),
                       [this](const SettingDialogContext& c) { ApplySettings(c); });
}

void MainWindow::ApplySettings(const SettingDialogContext& context)
{
    const TarvexVSetting& record = doc->Settings().Record();
    // The drawing settings are rebuilt from the record as the settings dialog left it.
    doc->Display().elementDraw = tv::ElementDrawSettingsFromRecord(record);
    // Without a scene the meshes are left alone; without a view the view, dimension and caption
    // settings are skipped.
    if (scene)
        scene->ApplyMeshSettings(doc->Display().elementDraw, static_cast<float>(context.defaultPipeRadius));
    if (view) {
        view->SetSettings(tv::ViewSettingsFromRecord(record));
        ApplyDimensionSettings(doc->Settings().Fonts().dimension, view->DimensionsLayer());
        doc->SetCaptionFrame(context.frameText);
        view->CaptionsLayer().SetStyle(CaptionStyleFromRecord(doc->Settings().Fonts().text));
        view->update();
    }
}

void MainWindow::OpenResultsTable()
{
    if (doc->Model().ElementCount() > 0)
        ResultViewer::ShowResultsTable(doc, view, this, 0, false);
}

// --- the load-case box -----------------------------------------------------------

void MainWindow::FillLoadCases()
{
    if (!loadCaseBox)
        return;
    // Signals are blocked while the box is refilled, so clearing and selecting emit nothing.
    const QSignalBlocker quiet(loadCaseBox);
    loadCaseBox->clear();
    for (const std::string& name : doc->Model().LoadCases())
        loadCaseBox->addItem(QString::fromStdString(name));
    // The selected load case counts from 1 and the box from 0; for example, load case 3 selects
    // entry 2. A value outside the box leaves the index as the refill left it.
    const int current = doc->Model().SelectedLoadCase() - 1;
    if (current >= 0 && current < loadCaseBox->count())
        loadCaseBox->setCurrentIndex(current);
    // The box is hidden whenever the model has no load cases.
    loadCaseBox->setVisible(loadCaseBox->count() > 0);
}

void MainWindow::NextLoadCase()
{
    if (!loadCaseBox || loadCaseBox->count() == 0 || loadCaseBox->currentIndex() < 0)
        return;
    // The index wraps around; for example, with 4 entries, entry 3 is followed by entry 0.
    const int next = (loadCaseBox->currentIndex() + 1) % loadCaseBox->count();
    loadCaseBox->setCurrentIndex(next);
    // setCurrentIndex does not emit activated, so the switch is made here directly.
    OnLoadCasePicked(next);
}

void MainWindow::OnLoadCasePicked(int index)
{
    if (index < 0)
        return;
    // The entry's text begins with the number of its load case.
    const QString text = loadCaseBox->itemText(index).trimmed();
    // Counts an optional sign and then the digits that follow. For example, "12 Operating" gives
    // 12. A text with no leading digits fails toInt, so -1 is passed to the document.
    int digits = 0;
    if (digits < text.size() && (text[0] == '-' || text[0] == '+'))
        ++digits;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    bool ok = false;
    const int number = text.left(digits).toInt(&ok);
    doc->SwitchLoadCase(ok ? number : -1);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here; dropEvent then decides what to open.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const auto urls = event->mimeData()->urls();
    // Only the first URL is used, and only when it names a local file.
    if (!urls.isEmpty() && urls.first().isLocalFile())
        doc->OpenDocument(urls.first().toLocalFile());
}

// --- the view -------------------------------------------------------------------

void MainWindow::CreateView()
{
    view = new MainView(doc, this);
    setCentralWidget(view);
    view->setFocus();
    // The scene is attached to the view with the document's model, display and settings record.
    scene = tv::AttachModelScene(*view, doc->Model(), doc->Display(), doc->Settings().Record());
    ApplyDimensionSettings(doc->Settings().Fonts().dimension, view->DimensionsLayer());
    CreateViewStatusPanes();
    CreateResultCommands();
    showHideCommands = new tv::ShowHideCommands(doc, this);
    connect(showHideCommands, &tv::ShowHideCommands::modelChanged, view, [this] { view->update(); });
    // The show/hide commands work on the document's component switches and its state store.
    showHideCommands->SetSupportToggles(&doc->ViewComponents());
    showHideCommands->SetStore(&doc->StateStore());
    view->CaptionsLayer().SetStyle(CaptionStyleFromRecord(doc->Settings().Fonts().text));
    textCommands = new tv::TextCommands(*doc, *view, view);
    connect(textCommands, &tv::TextCommands::styleApplied, this,
            [this](const tv::CaptionStyle& style) { StoreCaptionStyle(style, doc->Settings().Fonts().text); });
    jetForce = new tv::JetForceExport(*view, doc->Settings(), this);
    // The force export follows the view's interaction mode and selection.
    connect(view, &GLViewWidget::interactionModeChanged, jetForce, &tv::JetForceExport::OnModeChanged);
    connect(view, &MainView::selectionChanged, jetForce, &tv::JetForceExport::OnSelectionChanged);
    // The scene recomputes what the view asks before the view hears of the model.
    connect(doc, &Document::modelLoaded, this, [this] { scene->Refresh(); });
    connect(doc, &Document::modelEmptied, this, [this] { scene->Refresh(); });
    connect(doc, &Document::resultsLoaded, this, [this] { scene->Refresh(); });
    connect(doc, &Document::modelLoaded, view, &MainView::OnModelLoaded);
    emptyHint = new QLabel(view);
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setWordWrap(true);
    emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The hint lets mouse events pass through to the view, so it never blocks picking or turning
    // the model.
    emptyHint->setStyleSheet("QLabel { color: #606060; background: transparent; font-size: 11pt; }");
    // The layout sits on the view and keeps the hint centred, 40 pixels in from each edge.
    auto* hintLayout = new QVBoxLayout(view);
    hintLayout->setContentsMargins(40, 40, 40, 40);
    hintLayout->addWidget(emptyHint);
    connect(doc, &Document::modelLoaded, this, &MainWindow::UpdateEmptyHint);
    connect(doc, &Document::modelEmptied, this, &MainWindow::UpdateEmptyHint);
    UpdateEmptyHint();
    // The saved annotations and view of a file follow it out and back in.
    connect(doc, &Document::aboutToReplaceModel, view, &MainView::SaveViewText);
    connect(doc, &Document::modelLoaded, view, &MainView::LoadViewText);
    connect(view, &MainView::statusNote, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(doc, &Document::modelEmptied, view, &MainView::OnModelEmptied);
    connect(doc, &Document::resultsLoaded, view, &MainView::OnResultsLoaded);
    connect(doc, &Document::resultsLoaded, this, &MainWindow::FillLoadCases);
    connect(doc, &Document::operationCancelled, view, &MainView::CancelOperation);
    connect(doc, &Document::displayChanged, view, [this] { view->update(); });
    connect(view, &MainView::capsChanged, this, [this](bool caps) {
        // The caps choice is stored in the record as 1 or 0 and saved at once.
        doc->Settings().Record().closingPipes = caps ? 1 : 0;
        StoreSettingsAndReport(this, doc->Settings());
    });
    connect(view, &MainView::switchPaneRequested, this, &MainWindow::NextLoadCase);
    connect(view, &MainView::resultsTableRequested, this, &MainWindow::OpenResultsTable);
    connect(view, &MainView::frameDrawn, this, &MainWindow::UpdateViewPanes);
    connect(view, &GLViewWidget::cameraChanged, this, &MainWindow::UpdateViewPanes);
    connect(view, &GLViewWidget::contextMenuRequested, this, &MainWindow::ShowViewContextMenu);
    connect(view, &GLViewWidget::contextCreationFailed, this, &MainWindow::ShowMissingContext);
}

void MainWindow::CreateResultCommands()
{
    resultCommands = new ResultCommands(doc, view, this, dialogMemory);
    resultCommands->AddStatusPanes(statusBar());
    // The deformed shape reads the animator owned by the result commands, which is why the scene
    // is attached before this runs.
    scene->DeformedShape().animator = &resultCommands->Animator();
    connect(view, &MainView::frameDrawn, resultCommands, &ResultCommands::UpdateStatusPanes);
    for (auto signal : {&Document::modelLoaded, &Document::resultsLoaded, &Document::modelEmptied,
                        &Document::displayChanged})
        connect(doc, signal, resultCommands, &ResultCommands::UpdateStatusPanes);
}

void MainWindow::CancelOperation()
{
    // A running animation stops first; then a result display ends; with
    // neither, Esc puts the window away.
    if (resultCommands && resultCommands->Animator().Running()) {
        resultCommands->StopAnimation();
        view->update();
        return;
    }
    if (doc->Display().result.mode != ResultNone) {
        // ChangeDisplay hands the model and the display state to the lambda, which ends the result
        // display.
        doc->ChangeDisplay([](Plant& model, tv::DisplayState& d) { tv::LeaveResultDisplay(model, d.result); });
        return;
    }
    showMinimized();
}

void MainWindow::ShowViewContextMenu(const QPoint& globalPos)
{
    // The states are refreshed before the menu is built, so its entries are enabled correctly.
    UpdateCommands();
    QMenu menu(this);
    tv::BuildMenu(&menu, tv::ContextMenu(), *registry, nullptr);
    menu.exec(globalPos);
}

void MainWindow::CreateViewStatusPanes()
{
    phiPane = new QLabel(this);
    thetaPane = new QLabel(this);
    scalePane = new QLabel(this);
    phiPane->setMinimumWidth(80);
    thetaPane->setMinimumWidth(90);
    scalePane->setMinimumWidth(115);
    // Each view pane gets a stretch of 1, so the three share any spare width equally.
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
    // activated fires only when the user picks an entry, and not when FillLoadCases or
    // NextLoadCase sets the index.
    connect(loadCaseBox, qOverload<int>(&QComboBox::activated), this, &MainWindow::OnLoadCasePicked);
    UpdateViewPanes();
}

void MainWindow::UpdateViewPanes()
{
    if (!view || !phiPane)
        return;
    // Language 1 shows English texts; any other value shows Russian ones.
    const bool english = doc->Language() == 1;
    const tv::Camera& camera = view->Camera();
    phiPane->setText((english ? QString(" Phi = %1") : QString::fromUtf8(" Угол = %1")).arg(camera.phi));
    thetaPane->setText((english ? QString(" Theta = %1") : QString::fromUtf8(" Наклон = %1")).arg(camera.theta));
    scalePane->setText((english ? QString(" Scale = %1") : QString::fromUtf8(" Масштаб = %1"))
                           .arg(view->StatusScale(), 0, 'f', 5));
}

void MainWindow::ShowMissingContext()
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
    // takeCentralWidget gives up ownership, so the view is made a child again. It is then deleted
    // with the window, and the destructor can still reach it.
    old->setParent(this);
    old->hide();
    setCentralWidget(message);
}
