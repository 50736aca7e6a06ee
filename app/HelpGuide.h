#pragma once
// Where the user guide is: an HTML guide per language, next to the program
// (installed) or in the source tree (a build that was not installed).

#include <QString>
#include <QStringList>

namespace tv {

// The folders searched, in order: <program>/doc/guide, <program>/../share/tarvexv/guide,
// <program>/../doc/guide, and `sourceDir`/doc/guide when given.
QStringList GuideFolders(const QString& programDir, const QString& sourceDir);
// The guide's index page in the language (ru or en), or the English one when
// that is missing; empty when neither exists in any folder.
QString FindGuide(bool russian, const QStringList& folders);

} // namespace tv
