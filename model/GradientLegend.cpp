// Layout of the gradient legend.

#include "model/GradientLegend.h"

#include "text/TextLanguage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tv {

namespace {

std::string format(const char* fmt, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, fmt, v);
    return text;
}

} // namespace

GradientLegendLayout LayOutGradientLegend(bool accelerations, float M, int width, int height, int top,
                                          float sizeFactor, int legendX, int legendY)
{
    GradientLegendLayout out;
    // Each class takes 5% of the drawable height, scaled by the size factor: 600 rows at factor 1
    // give g = 30.
    const int g = static_cast<int>(static_cast<double>(height - top) * 0.05 * sizeFactor);
    out.classHeight = g;
    const int x0 = legendX + width - 20;
    const int y0 = legendY + 2 * g;

    static const BiText micro{"\xC2\xB5m", "\xD0\xBC\xD0\xBA\xD0\xBC"};
    static const BiText milli{"mm", "\xD0\xBC\xD0\xBC"};
    if (accelerations) {
        out.unit = {x0 - 5, y0, "g"};
    } else {
        // A largest value under 0.01 is shown multiplied by 1000 with the micrometre unit.
        const bool small = M < 0.01f;
        out.valueFactor = small ? 1000.0 : 1.0;
        out.unit = {x0 - 15, y0, small ? micro.str() : milli.str()};
    }
    const double shown = static_cast<double>(M) * out.valueFactor;
    // Four decimals below 0.1 keep small values from printing as zero, and labels above 1000 start
    // 5 pixels further left to fit.
    const char* fmt = shown < 0.1 ? "%.4f" : "%.2f";
    const int labelX = shown > 1000.0 ? x0 - 50 : x0 - 45;
    // There is one point per 15 pixels of class height, rounded, each 20 pixels below the last: g
    // = 30 gives points at y and y + 20.
    const int points = static_cast<int>(std::lround(static_cast<double>(g) / 15.0));

    int y = y0 + 20;
    for (int i = 0; i < kGradientClasses; ++i, y += g) {
        GradientLegendLayout::ClassRow row;
        row.colour = ClassColour(i);
        row.x = x0;
        for (int j = 0; j < points; ++j)
            row.pointY.push_back(y + 20 * j);
        // Class i is labelled with i / 16 of the largest value, and the largest value itself goes
        // under the last class.
        row.label = {labelX, y, format(fmt, shown * i / kGradientClasses)};
        out.classes.push_back(row);
    }
    out.last = {labelX, y0 + kGradientClasses * g + 20, format(fmt, shown)};
    return out;
}

float SteppedLegendSize(float factor, int direction)
{
    // Any positive direction adds 0.1 and any negative one subtracts it; 0 keeps the size but
    // still rounds and clamps it.
    const float stepped = factor + (direction > 0 ? 0.1f : (direction < 0 ? -0.1f : 0.0f));
    // Tenths, so that repeated steps land on 0.6 and 1.0 exactly.
    return std::clamp(std::round(stepped * 10.0f) / 10.0f, 0.6f, 1.0f);
}

} // namespace tv
