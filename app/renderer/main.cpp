// tarvexv-render: the picture of the view as `tarvexv-cli render` asks for it,
// drawn without a display. The batch tool runs it with the name its messages
// begin with as the first argument.

#include "app/cli/RenderOptions.h"
#include "app/renderer/PictureRenderer.h"
#include "process/FileSizeSignal.h"
#include "process/ProgramArguments.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Qt's notes on the platform without windows (no runtime folder, no OpenGL for
// widgets, which the drawing does not use) are no news to a script reading
// standard error; its errors are.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "tarvexv-render: Qt: " << text.toStdString() << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    tv::IgnoreFileSizeSignal();
    std::string program = argc > 0 ? argv[0] : "tarvexv-render";
    if (const std::size_t slash = program.rfind('/'); slash != std::string::npos)
        program.erase(0, slash + 1);
    const std::vector<std::string> args = tv::programArguments(argc, argv);
    for (const std::string& a : args)
        if (a == "--help") {
            std::cout << tv::kRenderHelp;
            return 0;
        }
    tv::RenderOptions options;
    std::string why;
    if (!tv::ParseRenderOptions(args, options, why)) {
        std::cerr << program << ": render: " << why << "\n" << tv::kRenderHelp;
        return 2;
    }
    // Fonts and images need Qt, but no window system: the drawing has a context of its own.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QtMessages);
    QGuiApplication app(argc, argv);
    return tv::RenderPicture(options, program, std::cerr);
}
