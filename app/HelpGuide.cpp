/*
 * Finds the user guide's index page by building a list of candidate folders and probing each for a
 * language subfolder holding index.html. ProgramGuidePage locates the running executable and
 * derives the installed data folder from its directory. It adds a source folder when one is
 * compiled in and hands both to FindGuide, which returns the first page found.
 */
#include "app/HelpGuide.h"

#include "process/InstallLayout.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <string>

namespace tv {

QStringList GuideFolders(const QString& programDir, const QString& sourceDir)
{
    QStringList folders;
    if (!programDir.isEmpty()) {
        const std::filesystem::path data = DataFolder(std::filesystem::u8path(programDir.toStdString()));
        folders << QString::fromStdString((data / "guide").u8string());
    }
    if (!sourceDir.isEmpty())
        folders << QDir(sourceDir).filePath("doc/guide");
    return folders;
}

QString FindGuide(bool russian, const QStringList& folders)
{
    // Russian looks for ru in every folder before falling back to en in any folder; English only
    // ever looks for en. For example, with folders {installed, source}, where only source/ru
    // exists and russian is true, the result is the source folder's ru page.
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

QString ProgramGuidePage(bool russian)
{
#ifdef TARVEXV_GUIDE_SOURCE_DIR
    const QString source = TARVEXV_GUIDE_SOURCE_DIR;
#else
    const QString source;
#endif
    std::string error;
    // When the executable cannot be found, self is empty and only the source folder, if any, is
    // searched; the error text is not used.
    const std::string self = OwnExecutable(error);
    const QString programDir =
        self.empty() ? QString() : QString::fromStdString(std::filesystem::u8path(self).parent_path().u8string());
    return FindGuide(russian, GuideFolders(programDir, source));
}

} // namespace tv
