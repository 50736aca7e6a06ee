/*
 * Provides a tool button whose icon is a swatch of its colour. The button opens a menu of fixed
 * palette swatches at once. Picking one calls SetColor, which keeps the colour and redraws the
 * icon. An optional last entry asks a callback for any other colour.
 */
#include "widgets/ColorMenuButton.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

// The border is drawn at w-1 and h-1 so that the 1-pixel grey frame stays inside the pixmap.
QIcon swatch(const QColor& c, int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(c);
    QPainter p(&pm);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, w - 1, h - 1);
    return QIcon(pm);
}

// The palette of the colour button: black, greys, white and the basic hues.
const QRgb kPalette[] = {
    0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x800000, 0xFF0000, 0x808000, 0xFFFF00,
    0x008000, 0x00FF00, 0x008080, 0x00FFFF, 0x000080, 0x0000FF, 0x800080, 0xFF00FF,
    0xEE0000, 0xFF8000, 0x804000, 0x004080,
};

} // namespace

ColorMenuButton::ColorMenuButton(const QString& otherText, std::function<std::optional<QColor>()> pickOther,
                                 QWidget* parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(40, 14));
    auto* menu = new QMenu(this);
    // Each entry shows its swatch and the colour's #rrggbb name, and each lambda holds its own
    // copy of the colour.
    for (QRgb rgb : kPalette) {
        QColor c(rgb);
        QAction* a = menu->addAction(swatch(c, 16, 16), c.name());
        connect(a, &QAction::triggered, this, [this, c] { SetColor(c); });
    }
    // The extra entry needs both a text and a callback. A callback that returns no colour leaves
    // the current one unchanged.
    if (!otherText.isEmpty() && pickOther) {
        menu->addSeparator();
        QAction* other = menu->addAction(otherText);
        connect(other, &QAction::triggered, this, [this, pickOther] {
            if (auto c = pickOther())
                SetColor(*c);
        });
    }
    setMenu(menu);
    // Every button starts out black.
    SetColor(Qt::black);
}

void ColorMenuButton::SetColor(const QColor& c)
{
    // No signal is sent here, so users read Color() when they need the value.
    color = c;
    setIcon(swatch(c, 40, 14));
}
