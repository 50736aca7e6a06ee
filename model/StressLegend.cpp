/*
 * Builds the legend layouts as plain data: each row places a colour swatch and its text at offsets
 * from the legend position. Numbers go through FixedText, so they are written with a point
 * regardless of locale. The ratio legend follows the scale's four- or ten-class scheme, the
 * calculated legend divides one bound into ten equal steps, and the HELB legend is fixed.
 */
#include "model/StressLegend.h"

#include <charconv>
#include <cmath>

namespace tv {

const unsigned char kHelbMarker[24] = {0x60, 0xc0, 0x31, 0x80, 0x3b, 0x80, 0x1f, 0x00, 0x1f, 0x00, 0x3f, 0x80,
                                       0xff, 0xe0, 0x0e, 0x00, 0x0e, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x00};

// Non-finite values become fixed words. Otherwise std::to_chars writes the value in fixed notation
// with the requested decimals, independent of locale; if it fails, the text is "?".
std::string FixedText(double value, int decimals)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return "?";
    std::string text(buffer, end);
    // "-0.00" reads as a stray sign; printf writes it too, but a legend need not.
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-')
        text.erase(0, 1);
    return text;
}

namespace {

// A swatch at (dx, dy) with its text at (dx + 10, dy + 5).
LegendRow row(const StressRgb& colour, int dx, int dy, std::string text)
{
    return LegendRow{colour, dx, dy, LegendText{dx + 10, dy + 5, std::move(text)}};
}

// Example: span(0.2, 0.4, 2) gives " 0.20 - 0.40".
std::string span(double a, double b, int decimals)
{
    return " " + FixedText(a, decimals) + " - " + FixedText(b, decimals);
}

} // namespace

LegendLayout RelativeLegend(const StressScale& scale, bool russian)
{
    LegendLayout l;
    l.title = {-40, 0,
               russian ? "   Отношение расчетных величин к допускаемым" : "Ratio of calculated values to allowable"};
    l.rule = {-45, 2, std::string(russian ? 43 : 32, '_')};
    // The four rows are laid out two per column, the first two at x = -25 and the others at x =
    // 110.
    if (scale.FourClass()) {
        const auto& c = RelativeFourClassColours();
        l.rows = {row(c[0], -25, 15, " 0.00 - 0.33 "), row(c[1], -25, 30, span(0.33, 0.66, 2)),
                  row(c[2], 110, 15, span(0.66, 0.99, 2)),
                  row(c[3], 110, 30, russian ? " 1.0 - и более" : " 1.0 - and great")};
        return l;
    }
    // The left column covers 0..1 in steps of 0.2, and the right column covers 1 up to the scale's
    // max.
    const StressRgb left[5] = {
        {0.086f, 0.11f, 0.98f}, {0.0f, 0.5f, 0.75f}, {0.0f, 0.75f, 0.0f}, {0.75f, 0.75f, 0.0f}, {1.0f, 1.0f, 0.25f}};
    const StressRgb right[5] = {
        {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.5f}, {1.0f, 0.0f, 0.0f}};
    l.rows.push_back(row(left[0], -25, 15, russian ? " Меньше - 0.2 " : " less - 0.2 "));
    for (int k = 1; k < 5; ++k)
        l.rows.push_back(row(left[k], -25, 15 + 15 * k, span(0.2 * k, 0.2 * (k + 1), 2)));
    // The range from 1 to max is split into five equal steps. Example: max = 2 gives d = 0.2, so
    // the rows run from " 1.00 - 1.20" to " 1.80 - 2.00 and great".
    const double d = (static_cast<double>(scale.max) - 1.0) * 0.2;
    for (int k = 0; k < 5; ++k) {
        std::string text = span(1.0 + k * d, 1.0 + (k + 1) * d, 2);
        if (k == 4)
            text += russian ? " и более" : " and great";
        l.rows.push_back(row(right[k], 110, 15 + 15 * k, text));
    }
    return l;
}

LegendLayout CalculatedLegend(const StressScale& scale, std::string_view startLabel, std::string_view endLabel,
                              bool russian)
{
    LegendLayout l;
    // The English title starts with a Cyrillic capital Es, as the legend has always shown it.
    l.title = {-30, 0, russian ? "          Расчетные величины" : "           \xD0\xA1" "alculated values"};
    l.rule = {-45, 2, std::string(32, '_')};
    // f is the scale's min when CalculatedByMin holds, otherwise max + 1, and each row spans a
    // tenth of f. Example: max = 49 gives f = 50 and s = 5, so the rows read whole numbers from "
    // less - 5" to " 45 - 50". When s is below 1, two decimals are kept.
    const double f = scale.CalculatedByMin() ? scale.min : scale.max + 1.0;
    const double s = 0.1 * f;
    const int decimals = s >= 1.0 ? 0 : 2;
    const auto& c = CalculatedClassColours();
    l.rows.push_back(row(c[0], -35, 15, (russian ? " Меньше - " : " less - ") + FixedText(s, decimals)));
    for (int k = 1; k <= 4; ++k)
        l.rows.push_back(row(c[k], -35, 15 + 15 * k, span(k * s, (k + 1) * s, decimals)));
    // Rows 5..8 fill the right column at y = 15..60, and the tenth row at y = 75 closes it with
    // the two node labels.
    for (int k = 5; k <= 8; ++k)
        l.rows.push_back(row(c[k], 130, 15 * (k - 4), span(k * s, (k + 1) * s, decimals)));
    l.rows.push_back(row(c[9], 130, 75,
                         span(9 * s, 10 * s, decimals) + " (" + std::string(startLabel) + "-" +
                             std::string(endLabel) + ")"));
    return l;
}

LegendLayout HelbLegend(bool russian)
{
    LegendLayout l;
    l.title = {45, 0, russian ? "HELB напряжения" : "HELB Stress"};
    l.rule = {40, 2, std::string(russian ? 17 : 12, '_')};
    l.rows = {LegendRow{{0.9f, 0.0f, 0.0f}, 55, 20, {65, 25, russian ? " Разрыв " : " Break "}},
              LegendRow{{0.0f, 0.7f, 0.0f}, 55, 35, {65, 40, russian ? " Сквозная трещина " : " Crack "}}};
    return l;
}

} // namespace tv
