// Starts the viewer on a results file, as the program itself does, and writes
// the first complete picture of the model to a PNG file the moment it has been
// drawn; then quits. Timed from outside (tools/first-picture.sh), it measures
// what a user waits from starting the program to seeing the plant.
// Usage: tarvexv-firstpicture FILE OUT.png   (prints the view's size in pixels)

#include "app/MainWindow.h"
#include "app/Application.h"
#include "view/MainView.h"

#include <QImage>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarvexv-firstpicture FILE OUT.png\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    int appArgc = 2;
    char* appArgv[] = {argv[0], argv[1], nullptr};
    Application app(appArgc, appArgv);
    if (!app.InitInstance())
        return 1;
    // The window keeps the size it opens with, as it does for a user: a
    // resize after it was shown would make the view's frame buffer again.
    MainView* view = app.MainFrame()->View();
    if (!view->ModelLoaded()) {
        std::fprintf(stderr, "tarvexv-firstpicture: %s: no model was loaded\n", argv[1]);
        return 1;
    }
    int status = 1;
    // The frame's own target is still bound when the frame reports it is drawn.
    // A large plant's first frame is its line model; the complete picture is the solid one after it.
    QObject::connect(view, &MainView::frameDrawn, &app, [&] {
        if (status == 0 || !view->PictureComplete())
            return;
        const qreal ratio = view->devicePixelRatioF();
        const int w = static_cast<int>(view->width() * ratio);
        const int h = static_cast<int>(view->height() * ratio);
        if (GLViewWidget::ReadPixels(0, 0, w, h).save(out)) {
            std::printf("%d %d\n", w, h);
            status = 0;
        }
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    // A view that cannot draw never reports a frame.
    QTimer::singleShot(120000, &app, &QApplication::quit);
    app.exec();
    return status;
}
