// Writes the fuzzer's seed files: tarvexv-fuzzseeds DIR
#include "tools/writer/ResultsFileWriter.h"
#include "tools/writer/SamplePlant.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvexv-fuzzseeds DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds = {
        {"sample-plant.bin", tvw::samplePlantBytes()},
        {"header-only.bin", tvw::ResultsFileWriter().bytes()},
    };
    for (const auto& [name, bytes] : seeds)
        if (!writeFile(dir + "/" + name, bytes)) {
            std::fprintf(stderr, "tarvexv-fuzzseeds: cannot write %s/%s\n", dir.c_str(), name.c_str());
            return 1;
        }
    return 0;
}
