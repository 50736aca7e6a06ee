// Writes the bundled sample model: tarvexv-gensample OUT.bin
#include "tools/writer/SamplePlant.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvexv-gensample OUT.bin\n");
        return 2;
    }
    auto bytes = tvw::samplePlantBytes();
    std::FILE* f = std::fopen(argv[1], "wb");
    // A failed open, a short write and a failed close all give the same message and exit code 1.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "tarvexv-gensample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
