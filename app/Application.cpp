#include "app/Application.h"

#include "app/ApplicationIcon.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "app/CommandLine.h"
#include "widgets/SettingsSaveReport.h"
#include "settings/AppSettings.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QWindow>

namespace {

// A failed settings load is a warning; start-up goes on.
class WarningBoxSink : public tv::MessageSink {
public:
    void showMessage(const std::string& text, const std::string& caption) override
    {
        QMessageBox::warning(nullptr, QString::fromStdString(caption), QString::fromStdString(text));
    }
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("TarvexV");
    setOrganizationName("BRL");
    setWindowIcon(tv::ApplicationIcon());
}

Application::~Application() = default;

bool Application::InitInstance()
{
    WarningBoxSink settingsSink;
    settings.Load(&settingsSink);
    storedLanguage = settings.Record().language;

    QStringList qargs = arguments();
    std::vector<std::string> params;
    for (int i = 1; i < qargs.size(); ++i)
        params.push_back(qargs[i].toStdString());
    StartupRequest req = ParseStartup(qargs.value(0).toStdString(), params, storedLanguage);

    doc = std::make_unique<Document>(settings);
    frame = std::make_unique<MainWindow>(doc.get());
    SetLanguage(req.language);
    // The window is up before the file opens, so that a message of the load
    // stands over it rather than alone on the screen.
    frame->ShowAtRememberedPlace();
    if (!req.fileToOpen.empty()) {
        const QString path = QString::fromStdString(req.fileToOpen);
        // A long load shows its progress in a window already on the screen.
        // A short one is over before an empty window would be worth
        // painting: the window's first picture is then the model.
        if (QFileInfo(path).size() >= kShowWindowBeforeLoadBytes)
            ShowWindowNow();
        doc->OpenDocument(path);
    }
    return true;
}

void Application::ShowWindowNow()
{
    // The load holds the event loop: the window is put on the screen first, so
    // that a large plant's load shows its progress instead of nothing. A
    // window system that never shows it costs a second at most.
    QElapsedTimer waited;
    waited.start();
    QWindow* window = frame->windowHandle();
    while (window && !window->isExposed() && waited.elapsed() < 1000)
        processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Application::SetLanguage(int language) { frame->SetLanguage(language); }
