#pragma once
// Where the user guide is: an HTML guide per language, in the installed tree's
// shared files (PREFIX/share/tarvexv/guide, found from the program's own
// place), else in the source tree (a build that was not installed).

#include <QString>
#include <QStringList>

namespace tv {

// The folders searched, in order: the guide of the installed tree of a program
// in `programDir`, and `sourceDir`/doc/guide; each only when its folder is given.
QStringList GuideFolders(const QString& programDir, const QString& sourceDir);
// The guide's index page in the language (ru or en), or the English one when
// that is missing; empty when neither exists in any folder.
QString FindGuide(bool russian, const QStringList& folders);
// The page F1 opens: FindGuide over the running program's folders.
QString ProgramGuidePage(bool russian);

} // namespace tv
