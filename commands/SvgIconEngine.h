#pragma once
// An icon drawn from an SVG picture at the size and device pixel ratio asked
// for, so that it stays sharp on any screen, without Qt's SVG icon plugin.

#include <QByteArray>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>

#include <map>
#include <tuple>

namespace tv {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QByteArray& picture);

    // False for bytes that are no SVG picture.
    bool IsValid() const { return renderer.isValid(); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QImage Draw(const QSize& size);

    QByteArray svg;
    QSvgRenderer renderer;
    // Toolbars ask for the same few pixmaps on every repaint.
    std::map<std::tuple<int, int, int>, QPixmap> drawn;
};

} // namespace tv
