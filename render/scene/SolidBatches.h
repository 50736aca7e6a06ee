#pragma once
// The solid styles' picture of a model as batches: the elements that batch
// (valves apart, as they blink), the dashed lines of rigid elements, the
// centre lines of elements thinner than a pixel, and the positions of the
// elements drawn one by one. A large plant's batches are made on several
// threads, each over a run of positions, and joined in position order, so
// that the batches equal those one thread makes.

#include "geometry/elements/ElementSettings.h"
#include "geometry/elements/LineBatch.h"
#include "geometry/elements/MeshBatch.h"

#include <vector>

class Plant;
class Element;

namespace tv {

struct SolidBatches {
    MeshBatch solid;
    MeshBatch valves;
    std::vector<int> direct;   // drawn one by one
    LineBatch thinLines;
    LineBatch thinValveLines;
    LineBatch dashedLines;     // rigid elements without a tube body

    void Clear();
    // Everything of `later` (made over later positions) after this one's own.
    void Append(const SolidBatches& later);
};

struct SolidBatchOptions {
    ElementDrawSettings draw;
    bool caps = true;
    // A quarter of a pixel in model units; 0 where the view has no one pixel
    // size (a perspective view).
    float tolerance = 0.0f;
    // The solid style batches; the wire styles draw every element itself.
    bool solid = true;
    // Elements thinner than a pixel get their centre lines.
    bool thinLines = true;
    // Threads to make the batches on; 0 takes as many as pay (one per few
    // thousand elements, at most one per core).
    int threads = 0;
};

// The copy of element i the solid styles draw at `tolerance` (its coarse copy
// when it is thinner than that copy's square section can show) and its side count.
const Element* VolumeCopy(const Plant& model, int i, float tolerance, int& sides);

// Fills `out` for every element of `model` except the jacket kinds.
void BuildSolidBatches(const Plant& model, const SolidBatchOptions& options, SolidBatches& out);

} // namespace tv
