#pragma once
// Dimensions placed on the model: the record, its text, the lines it is drawn
// with, the points it is picked at and how the placing dialog turns two picked
// objects into one. Everything here is plain arithmetic; the view draws the
// segments and projects the anchors.

#include "geometry/Vec3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tv {

// The value that marks a dimension without value (only prefix and postfix shown).
constexpr float kNoDimensionValue = -0.1234567f;
constexpr std::size_t kDimensionTextMax = 24;

enum DimensionType : int {
    kDimIsometric = 1,
    kDimRadius = 2,
    kDimAngle = 3,
    kDimCustom = 4,
    kDimDeltaX = 17,
    kDimDeltaY = 33,
    kDimDeltaZ = 49,
};

struct Dimension {
    Vec3 a, b;                       // the two anchor points
    Vec3 direction{-1.0f, 0.0f, 0.0f};   // unit offset direction
    std::array<float, 3> leader{0.0f, 0.0f, 0.0f};
    float value = kNoDimensionValue;
    int type = kDimIsometric;
    std::string prefix, postfix, comment;   // narrow, at most 24 characters each
    std::array<std::uint8_t, 3> colour{238, 0, 0};
    int id = 0;
    int fontSize = 19;
    bool visible = true;
    int shiftX = 0, shiftY = 0;      // text shift, pixels
    bool mirror = false;
    bool rotatedText = true;

    // The offset of largest magnitude (keeping its sign), negated when mirrored.
    float LeaderLength() const;
    // Puts `length` into all three offsets (dragging and the parameter dialog).
    void SetLeader(float length) { leader = {length, length, length}; }
    bool HasValue() const { return value != kNoDimensionValue; }
    // The value text of the drawing pass (prefix, value, postfix).
    std::string Text() const;
};

// "%s %d %s" when the fraction of value + 0.001 is at most 0.009, otherwise
// "%s %.2lf %s"; "%s %s" without a value.
std::string FormatDimensionText(const std::string& prefix, float value, const std::string& postfix, bool hasValue);

// Cuts a text to the record's 24 characters.
std::string ClipDimensionText(const std::string& text);

// The document's dimensions in creation order.
class DimensionList {
public:
    using Ptr = std::shared_ptr<Dimension>;
    // Appends the dimension, giving it the list's next identifier (0, 1, 2, ...;
    // never used twice, not even after Clear); answers it.
    Ptr Add(Dimension d);
    // Removes the dimension with identifier `id`; false when there is none.
    bool Remove(int id);
    void Clear() { items.clear(); }
    Ptr Find(int id) const;
    bool Empty() const { return items.empty(); }
    std::size_t Size() const { return items.size(); }
    const std::vector<Ptr>& Items() const { return items; }

private:
    std::vector<Ptr> items;
    int nextId = 0;
};

// --- drawing geometry ---------------------------------------------------------

struct DimensionSegment {
    int width;   // 1 extension and dimension lines, 3 and 5 the arrow marks
    Vec3 from, to;
};

struct DimensionShape {
    std::vector<DimensionSegment> segments;
    bool hasText = false;
    Vec3 textAnchor;            // model point the text is projected from
    bool followsLine = true;    // the text angle follows the screen direction of the line
    Vec3 lineFrom, lineTo;      // the line whose screen direction gives the angle
};

// The lines and text anchor of a dimension; type 3 draws nothing.
DimensionShape BuildDimensionShape(const Dimension& d);

// The points the dimension is picked at.
std::vector<Vec3> DimensionAnchors(const Dimension& d);

// The text angle (degrees) from the window positions of the two ends of the line
// (y grows down the window).
double DimensionTextAngle(double x1, double y1, double x2, double y2);

// The horizontal move (pixels) of a radius text of n characters.
int RadiusTextShift(int characters, int fontSize);

// The leader length after dragging from startY to cursorY.
float DraggedLeader(int startY, int cursorY, double pixelsPerUnit, double scale, float current);

// --- placing -------------------------------------------------------------------

// What the placing dialog knows about a picked object.
struct DimensionObject {
    int kind = 1;               // element type
    bool mitred = false;
    float size = 0.0f;          // the element's size value
    Vec3 node;                  // the picked node
    bool bend = false;
    float bendRadius = 0.0f;
    float bendAngle = 0.0f;     // radians, between the two tangents
    Vec3 bendCentre, bendArc;   // arc centre and the middle of the arc
    Vec3 basePoint;             // intersection of the tangents
};

// "( Run )", "( Bend )", ... of an element kind.
std::string DimensionKindName(int kind, bool mitred);

// The information box of the placing dialog.
std::string DimensionInfoText(const DimensionObject& first, const DimensionObject& second, bool basePoints);

enum class DimensionChoice { Radius, Isometrics, DeltaX, DeltaY, DeltaZ, Angle, CustomsI, CustomsR };

struct DimensionRequest {
    DimensionChoice choice = DimensionChoice::Isometrics;
    bool basePoints = false;
    std::string prefix, postfix, comment;
};

// The new dimension (without identifier) for the two objects.
Dimension MakeDimension(const DimensionObject& first, const DimensionObject& second, const DimensionRequest& request);

// --- parameters dialog -----------------------------------------------------------

// The value field: "%.1f", a single space for type 4, empty for a radius without value.
std::string DimensionValueField(const Dimension& d);
// Writes the value field back; a radius without value keeps its mark; text that is
// not a number leaves the value as it was.
void ApplyDimensionValueField(Dimension& d, const std::string& field);

} // namespace tv
