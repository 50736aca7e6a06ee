#pragma once
// The element family: every piece of the piping model between two nodes. The
// model builder creates each element in two copies (fine and coarse), sizes it
// through one setter, gives it its label and index and tells it the detail of its
// mesh. An element holds parameters only: its mesh is made from them on demand
// (MakeMesh) and not kept; the rest of the program talks to elements only through
// the virtual operations here. Drawing is the render layer's: it reads the
// parameters, the mesh and the display state below.

#include "geometry/ICapSupportInterface.h"
#include "geometry/Vec3.h"
#include "geometry/elements/ElementSettings.h"
#include "geometry/mesh/ElementMesh.h"
#include "geometry/mesh/MeshBuilders.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tv {

// Per-element output of the DXF export; the exporter implements it.
class LineBatch;
class MeshBatch;
struct ScreenProjection;
class TubeRunBuffer;

enum ElementType : std::int16_t {
    kBranchEnd = 0,
    kPipe = 1,
    kBend = 2,
    kBeam = 3,
    kReducer = 4,
    kValve = 5,
    kExpansionJoint = 6,
    kRigid = 7,
    kFlexible = 8,
    kColdSpring = 9,
    kJacketPipe = 10,
    kJacketReducer = 11,
    kJacketBend = 12,
    kJacketExpansionJoint = 13,
    kJacketRigid = 14,
};

// Tee codes of an element end.
constexpr std::int32_t kTeeAtStart = 0x3001;
constexpr std::int32_t kTeeAtEnd = 0x3002;
constexpr std::int32_t kTeeAtBoth = 0x3003;

// Mesh colour of a type when the mesh is (re)allocated.
MeshColour TypeColour(int type);

// The deformed centre line of one element as the result displays hand it over.
struct DeformedTubeInput {
    Vec3 ds, de;                      // translations of the start and end node, scaled
    const Vec3* stations = nullptr;   // 20 translations along the element (deflection table), scaled; null for none
    bool splineMode = false;          // follow the stations instead of the two end nodes
    bool tubeMode = true;             // 6-class (true) or 12-class tubes
};

} // namespace tv

class Element : public ICapSupportInterface {
public:
    // A branch-end point (type 0) or, through the kinds, any element at `start`
    // pointing along `direction`.
    Element(const tv::Vec3& start, const tv::Vec3& direction);
    ~Element() override;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // --- the virtual operations ---
    // The element's kind as the batch tool's dump names it. These names are
    // older than the classes' own and stay as they are: scripts read them.
    virtual const char* ClassName() const { return "Element"; }
    virtual bool IsInternalNode() const;
    virtual const tv::Vec3* GetIntersectionPoint() const;
    virtual bool IsIntersectionShown() const;
    virtual void SetIntersectionShown(bool shown);
    virtual bool HasTubeBody() const;
    // Colours (rings + 1) x verticesPerRing colour entries from the first with
    // `rgb` (a result colour). A cold spring keeps its colours; a beam drops its
    // result colouring instead.
    virtual void PaintRings(const float rgb[3], int rings, int verticesPerRing);
    virtual void SetRadius(float r);
    virtual void SetRadii(float r1, float r2);
    virtual Element* GetElement();
    // The bend's end direction (3 floats); a beam answers the address of its handed value.
    virtual const float* GetEndDirection() const;
    virtual float GetEndRadius() const;
    virtual float GetRadius() const;
    virtual float GetLength() const;
    virtual float GetSizeMeasure() const;
    virtual float GetAxialLength() const;
    virtual void SetPipeSize(float radius, float length);
    virtual void SetReducerSize(float r1, float r2, float length);
    virtual void SetValveSize(float r1, float r2, float length);
    virtual void SetExpansionJointSize(float radius, float length);
    virtual void SetRigidSize(float radius, float length, int kind);
    virtual void SetBendGeometry(const tv::Vec3& endDirection, float radius, float bendRadius);
    virtual int SetBeamRound(float radius, float length);
    virtual int SetBeamSection(float width, float height, float length, float handed);
    virtual void SetFlexSize(float radius, float length);
    virtual void SetColdSpringSize(float radius, float length);
    // The detail the mesh is made with: the side count (and a bend's segment
    // count). Result colours painted before are dropped, as a new mesh has none.
    virtual void SetMeshDetail(int sides);
    virtual void SetBendMeshDetail(int segments, int sides);
    virtual void GrowRadius();
    virtual void ShrinkRadius();

    // --- pictures gathered for the drawing pass and the result displays ---
    // The line model's picture (the render layer's element line drawing with
    // colourMode off, in the line width of `draw`) as segments of `batch`, in
    // `colour` where that drawing keeps the current colour. False, with nothing
    // added, for the kinds that need more than plain lines and points
    // (stipples, spheres, bitmaps), and, without `view`, for those whose
    // outline follows the view direction: the line drawing draws those. A bend
    // leaves out ring centres within `tolerance` (model units) of its chords.
    // `mesh`, when given, is the element's mesh made before (it is made here
    // otherwise).
    bool AppendLine(tv::LineBatch& batch, const tv::Rgb& colour, const tv::ElementDrawSettings& draw, bool teeMarks,
                    float tolerance = 0.0f, const tv::ScreenProjection* view = nullptr,
                    const tv::ElementMesh* mesh = nullptr) const;
    // The centre line of a shown element as one-pixel segments in the colour its
    // solid picture starts with: a bend's
    // ring centres (within `tolerance` of their chords), the others from start
    // to end. The solid style draws it for elements thinner than a pixel, whose
    // triangles leave few pixels or none.
    void AppendCentreLine(tv::LineBatch& batch, float tolerance) const;
    // A rigid element without a tube body is drawn in the solid styles as a
    // dashed orange line three pixels wide from its start to its end.
    bool DrawnAsDashedLine() const { return type == tv::kRigid && !HasTubeBody(); }
    // That line (for any element) as one segment; the render layer dashes it.
    void AppendDashedLine(tv::LineBatch& batch) const;
    static constexpr tv::Rgb kDashedLineColour{0.9f, 0.6f, 0.0f};
    static constexpr float kDashedLineWidth = 3.0f;
    // The triangles of the solid drawing in `batch`, as the element painters
    // draw them (`draw` and `subPixel` choose a valve's facets as they do), for
    // pipes, reducers, plain bends, expansion joints, cold springs, valves and
    // rigid elements with a tube body; false, with
    // nothing added, for the others, which the solid drawing draws one by one.
    // `scratch` holds the mesh meanwhile.
    bool AppendSolid(tv::MeshBatch& batch, bool caps, int sides, const tv::ElementDrawSettings& draw, bool subPixel,
                     tv::ElementMesh* scratch = nullptr) const;
    // Which pair of ring 0 of `mesh` (the element's mesh) spans the outline on
    // screen: true for vertices 0-2 (they lie farther apart than 1-3), false for 1-3.
    bool SilhouettePair02(const tv::ElementMesh& mesh, const tv::ScreenProjection& view) const;
    void AddDeformedTube(tv::TubeRunBuffer& buffer, const tv::DeformedTubeInput& in) const;
    // The tee marks of the line model: a third of the tee size at the start
    // and/or at the end, as pairs of points; returns how many (0 to 2).
    int TeeMarks(tv::Vec3 (&ends)[4]) const;


    // Which caps the solid drawing closes: the caps flag and a length of at least
    // 0.1 for the end of tubes; the jacket kinds only where no neighbour continues
    // them, whatever the flag; a rigid tube always.
    struct CapChoice {
        bool start = false;
        bool end = false;
    };
    CapChoice CapsFor(bool caps, const Element* previous, const Element* next) const;

    // --- plain data of every element ---
    std::int16_t Type() const { return type; }
    bool IsBend() const { return type == tv::kBend || type == tv::kJacketBend; }
    const tv::Vec3& Start() const { return start; }
    const tv::Vec3& Direction() const { return direction; }
    // start + direction x GetLength, for a bend the end of its outgoing tangent; a
    // branch-end point is its own end.
    tv::Vec3 EndPoint() const;

    std::int32_t Index() const { return index; }
    void SetIndex(std::int32_t i) { index = i; }
    // Up to 8 characters of the start node's label, wide and 8-bit.
    void SetLabel(std::u16string_view wide, std::string_view narrow);
    const char16_t* WideLabel() const { return wideLabel; }
    const char* NarrowLabel() const { return narrowLabel; }

    // Adds a tee code: an element without one takes it, one with the other code
    // gets both; a branch-end point always gets "at the end".
    void AddTeeCode(std::int32_t code);
    std::int32_t TeeCode() const { return teeCode; }

    float SecondSectionValue() const { return secondSectionValue; }
    void SetSecondSectionValue(float v) { secondSectionValue = v; }

    // The element's mesh at its mesh detail with the colours painted on it; empty
    // before the detail is set and for kinds drawn without one. Made anew on
    // every call: callers that need it more than once keep their copy.
    tv::ElementMesh MakeMesh() const;
    // The same into `out`, reusing its arrays.
    void MakeMesh(tv::ElementMesh& out) const;
    // The colour of the mesh's first vertex without making the mesh (black
    // when there is none).
    tv::Rgb FirstColour() const;
    // One painting of the mesh's first `count` vertices (count from rings x
    // vertices per ring, capped by the mesh when it is made).
    struct MeshPaint {
        long long count = 0;
        float rgb[3] = {0.0f, 0.0f, 0.0f};
    };
    // The paintings applied, in order, whenever the mesh is made.
    const std::vector<MeshPaint>& Paints() const { return paints; }
    // True when the paintings leave the mesh in its base colour or in one
    // colour over all of it (the stress colours paint it in parts).
    bool WholePainting() const { return paints.empty() || paints.back().count >= kWholeMesh; }
    std::int32_t MeshSides() const { return meshSides; }
    // Gives every colour entry of the mesh one colour (the category painting);
    // a translucent mesh keeps its alpha.
    void PaintWholeMesh(const float rgb[3]) { PaintColours(rgb, 0, kWholeMesh); }
    // Per-element data attached by other parts of the program (owned).
    void SetExtraArray(int slot, std::unique_ptr<float[]> data);
    const float* ExtraArray(int slot) const;

    // Display state switched by show/hide, the tables, selection and local axes.
    tv::Vec3 axesOffset;
    float axesScale = 1.0f;
    std::int32_t axesShown = 0;
    std::int32_t shown = 1;
    std::int32_t teeIndex = -1;
    std::int32_t secondTeeIndex = -1;
    float teeSize = 0.0f;

protected:
    static constexpr int kWholeMesh = 1 << 30;

    // The kind's mesh geometry at `sides` in its own colours, without painting;
    // the base kind (branch-end point) has none.
    virtual void FillMesh(tv::ElementMesh& mesh, int sides) const;
    // The colour every vertex of the kind's mesh starts with.
    virtual tv::MeshColour MeshBaseColour() const;
    // Whether the kind, as it is now, has a mesh at all.
    virtual bool HasMeshGeometry() const;
    // Records a colour for the first (rings + 1) x verticesPerRing vertices of
    // the mesh; it is applied whenever the mesh is made.
    void PaintColours(const float rgb[3], int rings, int verticesPerRing);


    std::unique_ptr<float[]> extra[3];
    std::int32_t teeCode = 0;
    std::int16_t type = tv::kBranchEnd;
    std::int32_t index = 0;
    char16_t wideLabel[9] = {};
    char narrowLabel[9] = {};
    tv::Vec3 direction;
    tv::Vec3 start;
    std::int32_t meshSides = 0;   // 0: no mesh detail set yet
    std::vector<MeshPaint> paints;
    float secondSectionValue = 0.0f;
};
