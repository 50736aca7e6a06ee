#pragma once
// The solid bodies of a tee: a collar around a straight through-run of two
// collinear branches, and a stub along every other branch.

#include "geometry/Vec3.h"
#include "geometry/mesh/ElementMesh.h"

#include <memory>

// One element end at a tee node.
class TeeItem {
public:
    static constexpr int kFree = 1;
    static constexpr int kTaken = 2;

    TeeItem(float radius, float length, const tv::Vec3& direction);

    int state = kFree;
    float radius;
    float length;
    // Points from the node into the element; tiny components are stored as 0.
    tv::Vec3 direction;
};

class IRendererTeePipeItems {
public:
    virtual ~IRendererTeePipeItems() = default;
    // Builds the mesh around the tee position; does nothing when already built.
    virtual void Build(const tv::Vec3& position, float maxRadius) = 0;

    const tv::ElementMesh& Mesh() const { return mesh; }

    static constexpr int kSides = 28;
    static constexpr int kRingVertices = kSides + 1;

protected:
    // A ring: axial offset along `axis` from `position`, its radius, and the axial part
    // of the normal (the radial part has the length `normalRadial`).
    struct Ring {
        float axial, radius, normalAxial;
    };
    void BuildRings(const tv::Vec3& position, const tv::Vec3& axis, const Ring* rings, int count,
                    float normalRadial);

    tv::ElementMesh mesh;
};

// A stub along one branch: a collar from the node out along the branch, ending
// in a 45-degree chamfer down to the pipe radius.
class SimpleRenderer : public IRendererTeePipeItems {
public:
    explicit SimpleRenderer(std::shared_ptr<TeeItem> item) : item_(std::move(item)) {}
    void Build(const tv::Vec3& position, float maxRadius) override;
    // How far the stub reaches along the branch.
    static float Reach(float radius, float length, float maxRadius);

private:
    std::shared_ptr<TeeItem> item_;
};

// A collar centred on the node around a through-run, chamfered at both ends.
class CollinearRenderer : public IRendererTeePipeItems {
public:
    CollinearRenderer(std::shared_ptr<TeeItem> first, std::shared_ptr<TeeItem> second)
        : first_(std::move(first)), second_(std::move(second)) {}
    void Build(const tv::Vec3& position, float maxRadius) override;
    // Length of the collar.
    static float CollarLength(float radius, float firstLength, float secondLength, float maxRadius);

private:
    std::shared_ptr<TeeItem> first_;
    std::shared_ptr<TeeItem> second_;
};
