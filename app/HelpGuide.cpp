#include "app/HelpGuide.h"

#include <QDir>
#include <QFileInfo>

namespace tv {

QStringList GuideFolders(const QString& programDir, const QString& sourceDir)
{
    const QDir program(programDir);
    QStringList folders = {program.filePath("doc/guide"), program.filePath("../share/tarvexv/guide"),
                           program.filePath("../doc/guide")};
    if (!sourceDir.isEmpty())
        folders << QDir(sourceDir).filePath("doc/guide");
    return folders;
}

QString FindGuide(bool russian, const QStringList& folders)
{
    const QStringList languages = russian ? QStringList{"ru", "en"} : QStringList{"en"};
    for (const QString& language : languages) {
        for (const QString& folder : folders) {
            const QFileInfo page(QDir(folder).filePath(language + "/index.html"));
            if (page.isFile())
                return QDir::cleanPath(page.absoluteFilePath());
        }
    }
    return QString();
}

} // namespace tv
