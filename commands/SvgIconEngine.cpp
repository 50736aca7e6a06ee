#include "commands/SvgIconEngine.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tv {

SvgIconEngine::SvgIconEngine(const QByteArray& picture) : svg(picture), renderer(picture) {}

namespace {

// A disabled button's picture: grey, and faint enough to read as disabled on
// a light and on a dark window alike (the style's own disabled pixmap keeps a
// light ink almost as bright on a dark window).
QImage Faded(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return image;
}

} // namespace

QImage SvgIconEngine::Draw(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The pictures are drawn on a pixel grid (their view box): at a whole
    // multiple of it every line stays on whole pixels. A larger box gets the
    // largest multiple that fits, centred, rather than a blurred in-between
    // scale; a smaller one gets the picture shrunk to fit.
    const QSizeF grid = renderer.viewBoxF().size();
    const int side = std::min(size.width(), size.height());
    if (grid.isEmpty() || side <= 0)
        return image;
    const double unit = std::max(grid.width(), grid.height());
    const double scale = side >= unit ? std::floor(side / unit) : side / unit;
    const QSizeF drawn(grid.width() * scale, grid.height() * scale);
    const QPointF corner(std::floor((size.width() - drawn.width()) / 2), std::floor((size.height() - drawn.height()) / 2));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(corner, drawn));
    painter.end();
    return image;
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    const auto key = std::make_tuple(size.width(), size.height(), mode == QIcon::Disabled ? 1 : 0);
    const auto known = drawn.find(key);
    if (known != drawn.end())
        return known->second;
    const QImage image = Draw(size);
    const QPixmap picture = QPixmap::fromImage(mode == QIcon::Disabled ? Faded(image) : image);
    drawn.emplace(key, picture);
    return picture;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

QIconEngine* SvgIconEngine::clone() const { return new SvgIconEngine(svg); }

QString SvgIconEngine::key() const { return QStringLiteral("tarvexv-svg"); }

bool SvgIconEngine::isNull() { return !renderer.isValid(); }

} // namespace tv
