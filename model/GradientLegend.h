#pragma once
// Where the gradient legend of the displacement and acceleration displays puts
// its unit, its 16 colour classes and their labels, in window pixels from the
// top-left corner. The drawing only walks this layout.

#include "model/DeformationColours.h"

#include <string>
#include <vector>

namespace tv {

struct GradientLegendItem {
    int x = 0, y = 0;
    std::string text;  // UTF-8
};

struct GradientLegendLayout {
    int classHeight = 0;         // g: pixels per class
    GradientLegendItem unit;     // the unit text
    struct ClassRow {
        Rgb8 colour{};
        int x = 0;               // the column of the class's points
        std::vector<int> pointY; // rows of its points
        GradientLegendItem label;
    };
    std::vector<ClassRow> classes;  // 16
    GradientLegendItem last;        // the largest value at the bottom
    double valueFactor = 1.0;       // 1000 when the values are shown in micrometres
};

// accelerations: the legend of the acceleration display (unit g). M: the form's
// largest value; width, height: the client size; top: the first client row;
// sizeFactor: 0.6..1.0; legendX, legendY: the legend position's shift.
GradientLegendLayout LayOutGradientLegend(bool accelerations, float M, int width, int height, int top,
                                          float sizeFactor, int legendX, int legendY);

// Steps the legend size factor by +-0.1 within 0.6..1.0.
float SteppedLegendSize(float factor, int direction);

} // namespace tv
