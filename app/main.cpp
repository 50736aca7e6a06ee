/*
 * Starts the viewer: information options are answered first and end the run; otherwise the
 * application initializes and runs its event loop.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "process/FileSizeSignal.h"
#include "process/ProgramArguments.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Before the application object, which would need a display.
    if (const auto status = AnswerInformationOptions(tv::programArguments(argc, argv), std::cout,
                                                     ViewerFilesText))
        return *status;
    tv::IgnoreFileSizeSignal();
    Application app(argc, argv);
    // A failed initialization exits with status 1 before the event loop.
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
