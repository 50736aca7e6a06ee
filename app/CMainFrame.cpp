#include "app/CMainFrame.h"

#include "app/CTarvexVDoc.h"
#include "app/SettingDialog.h"
#include "model/TextLanguage.h"

#include <QAction>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>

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
