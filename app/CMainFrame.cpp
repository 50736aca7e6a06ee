#include "app/CMainFrame.h"

#include "app/CTarvexVDoc.h"
#include "app/SettingDialog.h"
#include "model/TextLanguage.h"
#include "view/CTarvexView.h"
#include "view/ViewCommandTable.h"

#include <QAction>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>

CMainFrame::CMainFrame(CTarvexVDoc* d, QWidget* parent) : QMainWindow(parent), doc(d)
{
    setWindowTitle("TarvexV");
    setAcceptDrops(true);
    resize(1100, 750);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* open = file->addAction(tr("&Open...\tCtrl+O"), this, &CMainFrame::OnFileOpen);
    open->setShortcut(QKeySequence::Open);
    reloadAction = file->addAction(tr("&Reload\tCtrl+F2"), this, &CMainFrame::OnReload);
    reloadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    reloadAction->setStatusTip(tr("Reread the current model from the file"));
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close);
    QMenu* tools = menuBar()->addMenu(tv::BiText{"&Tools", "&Сервис"}.get());
    tools->addAction(tv::BiText{"&Settings...", "&Настройки..."}.get(), this, [this] {
        SettingDialogContext ctx;
        ctx.language = doc->Language();
        RunSettingsCommand(this, ctx);
    });

    CreateView();
    elementsPane = new QLabel(this);
    statusBar()->addPermanentWidget(elementsPane);

    doc->SetMessageParent(this);
    connect(doc, &CTarvexVDoc::modelLoaded, this, &CMainFrame::UpdateStatus);
    connect(doc, &CTarvexVDoc::loadFailed, this, &CMainFrame::ShowLoadFailure);
    UpdateStatus();
}

void CMainFrame::OnFileOpen()
{
    QString path = QFileDialog::getOpenFileName(this, tr("Open"), QString(), "TarvexV Files (*.bin)");
    if (!path.isEmpty())
        doc->OpenDocument(path);
}

void CMainFrame::OnReload() { doc->Reload(); }

void CMainFrame::UpdateStatus()
{
    elementsPane->setText(QString::number(doc->Model().ElementCount()));
    reloadAction->setEnabled(doc->CanReload());
    if (!doc->FilePath().isEmpty())
        setWindowTitle(QFileInfo(doc->FilePath()).fileName() + " - TarvexV");
}

void CMainFrame::ShowLoadFailure(const QString& text)
{
    if (!text.isEmpty())
        statusBar()->showMessage(text);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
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
    view = new CTarvexView(doc, this);
    setCentralWidget(view);
    view->setFocus();
    CreateViewMenus();
    CreateViewStatusPanes();
    connect(doc, &CTarvexVDoc::modelLoaded, view, &CTarvexView::OnModelLoaded);
    connect(doc, &CTarvexVDoc::resultsLoaded, view, &CTarvexView::OnResultsLoaded);
    connect(view, &CTarvexView::frameDrawn, this, &CMainFrame::UpdateViewPanes);
    connect(view, &CMFCGLView::cameraChanged, this, &CMainFrame::UpdateViewPanes);
    connect(view, &CMFCGLView::contextMenuRequested, this, &CMainFrame::ShowViewContextMenu);
    connect(view, &CMFCGLView::contextCreationFailed, this, &CMainFrame::ShowMissingContext);
    // Shortcuts of disabled commands must not fire, so the rules are also kept fresh on a timer.
    auto* rules = new QTimer(this);
    rules->setInterval(250);
    connect(rules, &QTimer::timeout, this, &CMainFrame::UpdateViewActions);
    rules->start();
}

QMenu* CMainFrame::ViewMenu(const QString& path)
{
    auto found = viewMenus.find(path);
    if (found != viewMenus.end())
        return found->second;
    QMenu* menu = nullptr;
    const int slash = path.lastIndexOf('/');
    if (slash < 0) {
        // Top-level menus are shared with other commands: reuse one of the same title.
        for (QAction* a : menuBar()->actions())
            if (a->menu() && a->menu()->title().remove('&') == path)
                menu = a->menu();
        if (!menu)
            menu = menuBar()->addMenu(path);
    } else {
        menu = ViewMenu(path.left(slash))->addMenu(path.mid(slash + 1));
    }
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
        if (entry.keys.empty() && entry.keyText[0] != '\0')
            text += '\t' + QString::fromLatin1(entry.keyText);
        action->setText(text);
        action->setShortcuts(QList<QKeySequence>(entry.keys.begin(), entry.keys.end()));
        action->setCheckable(entry.checkable);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] {
            view->OnCommand(id);
            UpdateViewActions();
        });
        menu->addAction(action);
        viewActions[id] = action;
    }
    UpdateViewActions();
}

QAction* CMainFrame::ViewAction(int id) const
{
    auto found = viewActions.find(id);
    return found == viewActions.end() ? nullptr : found->second;
}

void CMainFrame::UpdateViewActions()
{
    if (!view)
        return;
    for (auto& [id, action] : viewActions) {
        action->setEnabled(view->IsCommandEnabled(id));
        if (action->isCheckable())
            action->setChecked(view->IsCommandChecked(id));
    }
}

void CMainFrame::ShowViewContextMenu(const QPoint& globalPos)
{
    UpdateViewActions();
    QMenu menu(this);
    for (int id : tv::ViewContextMenu()) {
        if (id == 0)
            menu.addSeparator();
        else if (QAction* action = ViewAction(id))
            menu.addAction(action);
    }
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
    statusBar()->addPermanentWidget(phiPane, 1);
    statusBar()->addPermanentWidget(thetaPane, 1);
    statusBar()->addPermanentWidget(scalePane, 1);
    UpdateViewPanes();
}

void CMainFrame::UpdateViewPanes()
{
    if (!view || !phiPane)
        return;
    const bool english = doc->Language() == 1;
    const tv::Camera& camera = view->Camera();
    phiPane->setText((english ? QString(" Phi = %1") : QString::fromUtf8(" Угол = %1")).arg(camera.phi));
    thetaPane->setText((english ? QString(" Theta = %1") : QString::fromUtf8(" Наклон = %1")).arg(camera.theta));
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
    old->setParent(this);
    old->hide();
    setCentralWidget(message);
}
