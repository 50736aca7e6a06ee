#include "app/CTarvexVApp.h"
#include "process/FileSizeSignal.h"
#include "process/HugePageHeap.h"

int main(int argc, char** argv)
{
    tv::IgnoreFileSizeSignal();
    tv::UseHugePageHeap(argv);
    CTarvexVApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
