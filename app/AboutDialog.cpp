/*
 * Builds the About box as a column of centred labels: the name in a large bold serif font, the
 * version, the build date, a painted pipe picture, the library versions, and a bilingual notice. A
 * bottom row holds an external link and an OK button. Each visible text is given as an English and
 * Russian pair through tv::BiText. VersionText and LibrariesText are static, so they can be called
 * without creating a dialog.
 */
#include "app/AboutDialog.h"

#include "text/TextLanguage.h"

#include "TarvexVVersion.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <GL/glu.h>
#include <gif_lib.h>

namespace {

// The picture of the box: a piping bend with an anchor, drawn at start.
QPixmap AboutPicture()
{
    // The picture is 190 by 150 pixels on a white ground; all coordinates below are in that space.
    QPixmap pixmap(190, 150);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The pipe is a 16-pixel pen with flat caps, so the run ends square at its two path ends, and
    // with a round join where segments meet.
    QPen pipe(QColor(70, 110, 170), 16, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.setPen(pipe);
    // The path runs right from (20,120) to (90,120), bends through a quadratic curve with control
    // point (130,120) to (130,80), then rises to (130,25).
    QPainterPath path;
    path.moveTo(20, 120);
    path.lineTo(90, 120);
    path.quadTo(130, 120, 130, 80);
    path.lineTo(130, 25);
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 60, 50));
    // The red rectangle spans x 8 to 20 and y 106 to 134. It sits on the pipe's line at y 120 and
    // ends where the pipe starts at x 20.
    p.drawRect(8, 106, 12, 28);
    p.setBrush(QColor(60, 170, 80));
    // The green circle of radius 9 marks the pipe's upper end at (130,25).
    p.drawEllipse(QPointF(130, 25), 9, 9);
    return pixmap;
}

} // namespace

QString AboutDialog::VersionText()
{
    // The chosen language's pattern gets tv::kVersion in place of %1.
    return QString::fromUtf8(tv::BiText{"version %1", "версия %1"}.get()).arg(tv::kVersion);
}

QString AboutDialog::LibrariesText()
{
    // gluGetString returns unsigned bytes; the cast lets QString take them, and a null result is
    // shown as "?".
    const char* glu = reinterpret_cast<const char*>(gluGetString(GLU_VERSION));
    // The Qt version comes from the running library through qVersion(). The giflib parts come from
    // header macros, so they show the version built against. GLE is always written as 3.
    return QString("Qt %1, GLU %2, GLE 3, giflib %3.%4.%5")
        .arg(qVersion())
        .arg(glu ? glu : "?")
        .arg(GIFLIB_MAJOR)
        .arg(GIFLIB_MINOR)
        .arg(GIFLIB_RELEASE);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(tv::BiText{"     About TarvexV...", "     О проекте TarvexV"}.get()));
    auto* layout = new QVBoxLayout(this);
    title = new QLabel("TarvexV", this);
    title->setObjectName("aboutTitle");
    title->setAlignment(Qt::AlignCenter);
    // The serif style hint lets a system without this font fall back to another serif face.
    QFont big("Times New Roman");
    big.setStyleHint(QFont::Serif);
    big.setPixelSize(42);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* version = new QLabel(VersionText(), this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    // __DATE__ is the date this file was compiled.
    auto* built = new QLabel(QString::fromUtf8(tv::BiText{"built %1", "сборка от %1"}.get()).arg(__DATE__), this);
    built->setAlignment(Qt::AlignCenter);
    layout->addWidget(built);
    auto* picture = new QLabel(this);
    picture->setPixmap(AboutPicture());
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto* libraries = new QLabel(QString::fromUtf8(tv::BiText{"Uses ", "Использует "}.get()) + LibrariesText(), this);
    libraries->setObjectName("aboutLibraries");
    libraries->setAlignment(Qt::AlignCenter);
    // Word wrap keeps a long library list from widening the dialog.
    libraries->setWordWrap(true);
    layout->addWidget(libraries);
    auto* notice = new QLabel(QString::fromUtf8(tv::BiText{"Viewer of pipe-stress analysis results.\nCopyright (c) Brelmont",
                                                           "Просмотр результатов расчёта трубопроводов.\n(c) Brelmont"}
                                                    .get()),
                              this);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);
    auto* bottom = new QHBoxLayout;
    auto* link = new QLabel("<a href=\"https://brelmont.example/tarvexv\"> brelmont.example/tarvexv </a>", this);
    link->setOpenExternalLinks(true);
    bottom->addWidget(link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8(tv::BiText{"OK", "ОК"}.get()));
    // The box holds only OK, so only accepted is connected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
}
