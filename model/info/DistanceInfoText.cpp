/*
 * Builds the distance text of two clicked nodes from their shown positions, which include the
 * model offset. It gives the straight-line length with three decimals, then the signed
 * differences, second click minus first, in ten-character fields with two decimals.
 */
#include "model/Plant.h"
#include "model/info/InfoFormat.h"
#include "model/info/InfoText.h"

#include <cmath>

namespace tv {

using namespace info;

std::string DistanceInfoText(const Plant& model, std::int32_t firstClicked, std::int32_t secondClicked,
                             int language)
{
    std::array<double, 3> a{}, b{};
    // If either node is missing, the result is an empty text, so no partial text is shown.
    if (!ShownNodePosition(model, firstClicked, a) || !ShownNodePosition(model, secondClicked, b))
        return std::string();
    // The difference runs from the first click to the second; rounding noise shows as 0.
    double d[3];
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        d[k] = b[k] - a[k];
        // With this, a difference such as -1e-7 prints as "0.00" rather than "-0.00", and it adds
        // nothing to the length.
        if (std::fabs(d[k]) < 1e-6)
            d[k] = 0.0;
        sum += d[k] * d[k];
    }
    std::string out = language == 1 ? " Distance between nodes " : " Расстояние между узлами ";
    out += NodeLabelText(model, firstClicked) + " - " + NodeLabelText(model, secondClicked) + " :  ";
    // Width 0 means no padding; the length is never negative, so it starts right after the colon.
    out += Fixed(std::sqrt(sum), 0, 3);
    out += kBreak;
    out += kBreak;
    out += " DX = " + Fixed(d[0], 10, 2);
    out += kBreak;
    out += " DY = " + Fixed(d[1], 10, 2);
    out += kBreak;
    out += " DZ = " + Fixed(d[2], 10, 2);
    return out;
}

} // namespace tv
