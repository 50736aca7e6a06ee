/*
 * Keeps the list newest first, without duplicates, and trimmed to kMaximum entries on both Add and
 * Load; Load and Store use one string-list key.
 */
#include "app/RecentFiles.h"

#include <QSettings>

namespace {
QSettings profile() { return QSettings("BRL", "TarvexV_v_5_0_B89"); }
const char kKey[] = "Recent File List/Files";
} // namespace

void RecentFiles::Add(const QString& path)
{
    // Removing first keeps one entry per path: adding c to [a,b,c] gives [c,a,b].
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaximum)
        files.removeLast();
}

void RecentFiles::Remove(const QString& path) { files.removeAll(path); }

void RecentFiles::Load()
{
    files = profile().value(kKey).toStringList();
    while (files.size() > kMaximum)
        files.removeLast();
}

void RecentFiles::Store() const { profile().setValue(kKey, files); }
