#pragma once
// The About box: the program's name in a large font, its version, build date,
// the libraries it uses, the maker's notice and web address.

#include <QDialog>

class QLabel;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // "Qt 6.4.2, GLU 1.3, GLE 3, giflib 5.2.1": the libraries and their versions.
    static QString LibrariesText();
    static QString VersionText();

private:
    QLabel* title;
};
