#pragma once
// Helpers shared by the viewer tests: waiting for the event loop, and reading
// what a rendered picture shows.

#include "text/TextLanguage.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

namespace tvtest {

// The language of the texts while it lives; the one before comes back after.
class TextLanguage {
public:
    explicit TextLanguage(bool russian) : saved(tv::russianTexts()) { tv::setRussianTexts(russian); }
    ~TextLanguage() { tv::setRussianTexts(saved); }
    TextLanguage(const TextLanguage&) = delete;
    TextLanguage& operator=(const TextLanguage&) = delete;

private:
    bool saved;
};

// Runs the event loop until `condition` holds or five seconds have passed.
inline bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Writes a results file for a test to open.
inline void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The white background of the test pictures.
inline bool Background(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

// Pixels of the column x (rows y0..y1) or of the row y (columns x0..x1) that pass.
inline int CountColumn(const QImage& image, int x, int y0, int y1, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}
inline int CountRow(const QImage& image, int y, int x0, int x1, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
        n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

} // namespace tvtest
