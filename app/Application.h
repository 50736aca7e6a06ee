#pragma once
// The application object and its start-up sequence.

#include "settings/AppSettings.h"

#include <QApplication>

#include <memory>

class Document;
class MainWindow;

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Language, document, the command-line file, the main window. False ends the program.
    bool InitInstance();
    void SetLanguage(int language);

    Document* ShownDocument() const { return doc.get(); }
    MainWindow* MainFrame() const { return frame.get(); }

private:
    // Processes events until the main window is on the screen.
    void ShowWindowNow();
    // A results file this large (about 50,000 elements with their results,
    // a third of a second of load) is read in a window already on the screen.
    static constexpr qint64 kShowWindowBeforeLoadBytes = 16ll << 20;
    // The settings of the run; the document and the window read and store them.
    tv::AppSettings settings;
    std::unique_ptr<Document> doc;
    std::unique_ptr<MainWindow> frame;
    int storedLanguage = 1;
};
