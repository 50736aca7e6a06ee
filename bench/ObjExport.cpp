// Writes the solid triangles of a results file's plant as a Wavefront OBJ file,
// made by the program's own mesh code, so that a general 3D viewer can be timed
// on exactly the geometry the solid style draws. Jackets and support symbols
// are left out; each element's coarse copy is used, the one the solid style draws in an overview of a large plant.
// Usage: tarvexv-objexport FILE OUT.obj

#include "geometry/elements/Element.h"
#include "geometry/elements/MeshBatch.h"
#include "model/Plant.h"
#include "resultsfile/BinFile.h"

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarvexv-objexport FILE OUT.obj\n");
        return 2;
    }
    Plant model;
    try {
        tv::BinFile file = tv::BinFile::open(argv[1]);
        if (!model.Load(file)) {
            std::fprintf(stderr, "tarvexv-objexport: %s: the model could not be built\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvexv-objexport: %s\n", e.what());
        return 1;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(argv[2], "w"), &std::fclose);
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(out.get(), "# solid triangles of %s\n", argv[1]);
    // One batch per element keeps the memory small; vertices are numbered on.
    tv::MeshBatch batch;
    tv::ElementMesh mesh;
    long next = 1;
    std::size_t triangles = 0;
    for (int i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetCoarseElement(i);
        if (!e || e->Type() >= tv::kJacketPipe)
            continue;
        e->MakeMesh(mesh);
        batch.Clear();
        batch.Quads(mesh);
        const auto& v = batch.Vertices();
        const auto& n = batch.Normals();
        for (std::size_t k = 0; k + 2 < v.size(); k += 3) {
            std::fprintf(out.get(), "v %g %g %g\n", v[k], v[k + 1], v[k + 2]);
            std::fprintf(out.get(), "vn %g %g %g\n", n[k], n[k + 1], n[k + 2]);
        }
        const auto& index = batch.Indices();
        for (std::size_t k = 0; k + 2 < index.size(); k += 3) {
            const long a = next + index[k], b = next + index[k + 1], c = next + index[k + 2];
            std::fprintf(out.get(), "f %ld//%ld %ld//%ld %ld//%ld\n", a, a, b, b, c, c);
        }
        next += static_cast<long>(v.size() / 3);
        triangles += batch.TriangleCount();
    }
    if (std::ferror(out.get())) {
        std::fprintf(stderr, "tarvexv-objexport: %s: write error\n", argv[2]);
        return 1;
    }
    std::printf("%zu triangles\n", triangles);
    return 0;
}
