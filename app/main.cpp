#include "app/CTarvexVApp.h"

int main(int argc, char** argv)
{
    CTarvexVApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
