/*
 * Lists the selectable themes and turns a theme id into a Qt style plus a palette. ValidTheme maps
 * any unlisted id to cmd::ThemeDefault. ApplyTheme first validates the id, then skips the work
 * when the application property already records that theme. Otherwise it records the id, picks the
 * style, builds the palette through MakePalette and sets both on the application.
 */
#include "commands/Themes.h"

#include "commands/CommandIds.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace tv {

const std::vector<Theme>& Themes()
{
    // Ids 211 to 214 are absent, so ValidTheme turns them into the default. The menu order here is
    // independent of ApplyTheme's switch order.
    static const std::vector<Theme> themes = {
        {205, {"Windows &2000", "Windows &2000"}},
        {206, {"Office &XP", "Office &XP"}},
        {207, {"&Windows XP", "&Windows XP"}},
        {208, {"Office 200&3", "Office 200&3"}},
        {209, {"Visual Studio 200&5", "Visual Studio 200&5"}},
        {210, {"Visual Studio 200&8", "Visual Studio 200&8"}},
        {215, {"&Blue Style", "&Синий стиль"}},
        {216, {"B&lack Style", "&Чёрный стиль"}},
        {217, {"&Silver Style", "С&еребристый стиль"}},
        {218, {"&Aqua Style", "&Бирюзовый стиль"}},
        {219, {"Win&dows 7", "Win&dows 7"}},
    };
    return themes;
}

// Uses a linear scan over the table. For example, 212 matches no entry and yields
// cmd::ThemeDefault, while 216 is returned unchanged.
int ValidTheme(int id)
{
    for (const Theme& t : Themes())
        if (t.id == id)
            return id;
    return cmd::ThemeDefault;
}

namespace {

// A palette from a window colour, a base colour, a highlight and the text colours.
QPalette MakePalette(QColor window, QColor base, QColor highlight, QColor text, QColor button)
{
    // Starts from a default QPalette, so any role not set below keeps Qt's default colour.
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    // lighter(108) makes the alternate rows about 8% brighter than the window colour.
    p.setColor(QPalette::AlternateBase, window.lighter(108));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // Light text, as in a dark theme, gets a darker disabled grey, and dark text gets a lighter
    // one. For example, black (20,20,20) has lightness 20, so it gets 150; the black style's text
    // (235) gets 120.
    p.setColor(QPalette::Disabled, QPalette::Text, text.lightness() > 128 ? QColor(120, 120, 120) : QColor(150, 150, 150));
    // Disabled window text and button text copy the disabled text grey just set, so all three
    // match.
    p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Disabled, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, p.color(QPalette::Disabled, QPalette::Text));
    return p;
}

} // namespace

void ApplyTheme(QApplication& app, int id)
{
    // A new style repolishes and lays out every widget again: the theme the
    // application already has is not applied a second time.
    id = ValidTheme(id);
    // An unset property converts to 0, which no theme id matches, so the first call always applies
    // a theme.
    if (app.property("tarvexvTheme").toInt() == id)
        return;
    // The id is recorded before the style is set, so a second call with the same id returns early.
    app.setProperty("tarvexvTheme", id);
    // The "Windows" style is not available on every platform, so themes 205 and 207 fall back to
    // Fusion when it is missing.
    const bool hasWindows = QStyleFactory::keys().contains("Windows", Qt::CaseInsensitive);
    QString style = "Fusion";
    QPalette palette;
    const QColor black(20, 20, 20);
    switch (id) {
    case 205: // plain grey, the classic look
        style = hasWindows ? "Windows" : "Fusion";
        palette = MakePalette(QColor(212, 208, 200), Qt::white, QColor(10, 36, 106), black, QColor(212, 208, 200));
        break;
    case 206:
        palette = MakePalette(QColor(246, 244, 240), Qt::white, QColor(49, 106, 197), black, QColor(238, 236, 230));
        break;
    case 207:
        style = hasWindows ? "Windows" : "Fusion";
        palette = MakePalette(QColor(236, 233, 216), Qt::white, QColor(49, 106, 197), black, QColor(236, 233, 216));
        break;
    case 208:
        palette = MakePalette(QColor(196, 218, 250), Qt::white, QColor(251, 200, 79), black, QColor(221, 236, 254));
        break;
    case 209:
        palette = MakePalette(QColor(238, 237, 229), Qt::white, QColor(193, 210, 238), black, QColor(247, 246, 239));
        break;
    case 210:
        palette = MakePalette(QColor(207, 214, 229), Qt::white, QColor(51, 153, 255), black, QColor(233, 236, 238));
        break;
    case 215:
        palette = MakePalette(QColor(191, 219, 255), Qt::white, QColor(255, 213, 77), black, QColor(218, 233, 255));
        break;
    case 216:
        palette = MakePalette(QColor(58, 58, 58), QColor(40, 40, 40), QColor(255, 180, 60), QColor(235, 235, 235),
                              QColor(74, 74, 74));
        // The black style's highlight is a bright orange, so highlighted text becomes black
        // instead of MakePalette's white.
        palette.setColor(QPalette::HighlightedText, Qt::black);
        break;
    case 218:
        palette = MakePalette(QColor(196, 228, 232), Qt::white, QColor(0, 140, 160), black, QColor(216, 240, 242));
        break;
    case 219:
        palette = MakePalette(QColor(240, 240, 240), Qt::white, QColor(51, 153, 255), black, QColor(225, 225, 225));
        break;
    // ValidTheme has already limited id to the listed ones, and every other listed id has its own
    // case, so only 217 reaches here.
    default: // 217, silver
        palette = MakePalette(QColor(225, 228, 232), Qt::white, QColor(120, 140, 170), black, QColor(238, 240, 243));
        break;
    }
    app.setStyle(QStyleFactory::create(style));
    app.setPalette(palette);
}

} // namespace tv
