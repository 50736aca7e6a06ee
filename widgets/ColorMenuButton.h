#pragma once
// A colour button with a palette menu, optionally ending in an entry that opens
// the platform colour dialog for any other colour.

#include <QColor>
#include <QToolButton>

#include <functional>
#include <optional>

class ColorMenuButton : public QToolButton {
public:
    // `otherText` empty: no entry for other colours.
    ColorMenuButton(const QString& otherText, std::function<std::optional<QColor>()> pickOther,
                    QWidget* parent = nullptr);

    QColor Color() const { return color; }
    void SetColor(const QColor& c);

private:
    QColor color;
};
