#pragma once
// The most-recently-used list of results files (ten at most), kept in the
// framework's profile: organisation "BRL", application "TarvexV_v_5_0_B89".

#include <QStringList>

class RecentFiles {
public:
    static constexpr int kMaximum = 10;

    // Puts a file at the top; a file already in the list moves there.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Files() const { return files; }

    void Load();
    void Store() const;

private:
    QStringList files;
};
