#include "app/ApplicationIcon.h"

#include "commands/SvgIconEngine.h"

#include <QFile>

// The picture is compiled into the viewer's static library, whose linker
// keeps it only when it is named.
static void InitApplicationIconResource() { Q_INIT_RESOURCE(ApplicationIcon); }

namespace tv {

QIcon ApplicationIcon()
{
    InitApplicationIconResource();
    QFile file(QStringLiteral(":/tarvexv.svg"));
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    return QIcon(new SvgIconEngine(file.readAll()));
}

} // namespace tv
