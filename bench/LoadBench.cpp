// Load and DXF-writing benchmarks over generated plants, each beside its plain
// baseline measured in the same run.
//
//   tarvexv-bench --plants DIR [benchmark flags]
//       DIR holds plant-N.bin files (N elements; tools/bench.sh writes them with
//       tarvexv-genplant). The DXF benchmarks write their files there too.
//   tarvexv-bench --loadmem FILE N
//       Loads FILE once and prints the peak resident size of the process; one
//       process per size, so that the sizes do not share a peak.

#include "bench/BenchTable.h"
#include "bench/DxfLines.h"
#include "model/Plant.h"
#include "resultsfile/BinFile.h"
#include "resultsfile/ModelSections.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct GeneratedPlant {
    std::string path;
    long elements = 0;
};

// The baseline: the whole file into memory with plain reads.
std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long n = std::ftell(f);
        if (n > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<std::size_t>(n));
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        }
    }
    std::fclose(f);
    return bytes;
}

void benchRead(benchmark::State& state, const GeneratedPlant& p)
{
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = readBytes(p.path);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    if (size == 0)
        state.SkipWithError("cannot read the plant");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

// The file into memory as the load reads it, beside the plain read above.
void benchOpen(benchmark::State& state, const GeneratedPlant& p)
{
    std::int64_t length = 0;
    for (auto _ : state) {
        try {
            tv::BinFile f = tv::BinFile::open(p.path);
            length = f.length();
            benchmark::DoNotOptimize(f.data());
        } catch (const tv::FileError& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * length);
}

// The model pass over the file in memory: the section readers alone.
void benchModelPass(benchmark::State& state, const GeneratedPlant& p)
{
    tv::BinFile file(readBytes(p.path));
    for (auto _ : state) {
        file.seek(16, tv::BinFile::Origin::Begin);
        BinFileTables tables;
        tv::ModelPassResult r = tv::ReadModelSections(tables, file);
        if (!r.ok) {
            state.SkipWithError(("model pass failed: " + r.section + ": " + r.reason).c_str());
            break;
        }
        benchmark::DoNotOptimize(tables.geometry.entryCount);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * file.length());
}

// One load of the plant into `model`: the file read, the model pass, the
// model build and the results of the first load case. False (and the
// benchmark skipped) when the plant does not load.
bool loadInto(benchmark::State& state, const GeneratedPlant& p, Plant& model, std::int64_t& length)
{
    tv::BinFile file;
    try {
        file = tv::BinFile::open(p.path);
    } catch (const tv::FileError& e) {
        state.SkipWithError(e.what());
        return false;
    }
    length = file.length();
    if (!model.Load(file)) {
        state.SkipWithError(("load failed: " + model.LastFailureDetail()).c_str());
        return false;
    }
    benchmark::DoNotOptimize(model.ElementCount());
    return true;
}

// What `tarvexv-cli info` does: a load into a new model. The model is dropped
// outside the time, as the batch tool drops it only as it ends.
void benchLoad(benchmark::State& state, const GeneratedPlant& p)
{
    std::int64_t length = 0;
    std::int32_t elements = 0;
    for (auto _ : state) {
        auto model = std::make_unique<Plant>();
        if (!loadInto(state, p, *model, length))
            break;
        elements = model->ElementCount();
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * length);
    state.counters["elements"] = static_cast<double>(elements);
}

// What opening another file costs in the viewer: the document reuses its
// model, so each load also drops the previous plant.
void benchReload(benchmark::State& state, const GeneratedPlant& p)
{
    Plant model;
    std::int64_t length = 0;
    for (auto _ : state)
        if (!loadInto(state, p, model, length))
            break;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * length);
}

// The forms pass of load case 1 on a loaded model, as when a load case is chosen.
void benchForms(benchmark::State& state, const GeneratedPlant& p)
{
    tv::BinFile file(readBytes(p.path));
    Plant model;
    if (!model.Load(file)) {
        state.SkipWithError(("load failed: " + model.LastFailureDetail()).c_str());
        return;
    }
    for (auto _ : state) {
        if (!model.ReadForms(file, 1)) {
            state.SkipWithError(("forms pass failed: " + model.LastResultsFailure()).c_str());
            break;
        }
        benchmark::DoNotOptimize(model.Displacements().count);
    }
    state.counters["displacement_forms"] = model.Displacements().count;
    state.counters["stress_tables"] = model.StressTableCount();
}

void benchPlainWrite(benchmark::State& state, const std::string& dir, std::size_t bytes)
{
    const std::string path = dir + "/plain.out";
    std::vector<char> chunk(64 * 1024, 'x');
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            state.SkipWithError("cannot create the output file");
            break;
        }
        std::size_t left = bytes;
        bool ok = true;
        while (left > 0 && ok) {
            std::size_t n = std::min(left, chunk.size());
            ok = std::fwrite(chunk.data(), 1, n, f) == n;
            left -= n;
        }
        ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            state.SkipWithError("write failed");
            break;
        }
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

void benchDxfWrite(benchmark::State& state, const std::string& dir, long lines)
{
    const std::string path = dir + "/lines.dxf";
    const std::size_t size = tvbench::dxfLinesSize(lines);
    for (auto _ : state) {
        tv::DxfWriter w;
        if (!w.open(path)) {
            state.SkipWithError("cannot create the DXF file");
            break;
        }
        tvbench::writeDxfLines(w, lines);
        if (!w.commit()) {
            state.SkipWithError("DXF write failed");
            break;
        }
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
    state.counters["lines"] = static_cast<double>(lines);
}

std::vector<GeneratedPlant> findPlants(const std::string& dir)
{
    std::vector<GeneratedPlant> plants;
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return plants;
    while (dirent* e = ::readdir(d)) {
        long n = 0;
        char tail[8] = {};
        if (std::sscanf(e->d_name, "plant-%ld.%4s", &n, tail) == 2 && std::strcmp(tail, "bin") == 0 && n > 0)
            plants.push_back({dir + "/" + e->d_name, n});
    }
    ::closedir(d);
    std::sort(plants.begin(), plants.end(), [](const GeneratedPlant& a, const GeneratedPlant& b) { return a.elements < b.elements; });
    return plants;
}

int loadMemory(const char* path, const char* elementsText)
{
    long elements = std::atol(elementsText);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    Plant model;
    bool ok = false;
    try {
        tv::BinFile file = tv::BinFile::open(path);
        ok = model.Load(file);
    } catch (const tv::FileError& e) {
        std::fprintf(stderr, "tarvexv-bench: %s\n", e.what());
    }
    if (!ok) {
        std::fprintf(stderr, "tarvexv-bench: cannot load %s\n", path);
        return 1;
    }
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is in KiB on Linux.
    const double grown = static_cast<double>(after.ru_maxrss - before.ru_maxrss) * 1024.0;
    std::printf("loadmem elements=%ld start_kib=%ld peak_kib=%ld bytes_per_element=%.0f\n", elements,
                before.ru_maxrss, after.ru_maxrss, elements > 0 ? grown / static_cast<double>(elements) : 0.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--loadmem") == 0)
        return loadMemory(argv[2], argv[3]);

    std::string dir;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plants") == 0 && i + 1 < argc)
            dir = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    const std::vector<GeneratedPlant> plants = dir.empty() ? std::vector<GeneratedPlant>{} : findPlants(dir);
    if (plants.empty()) {
        std::fprintf(stderr, "usage: tarvexv-bench --plants DIR [benchmark flags]   (DIR with plant-N.bin files)\n"
                             "       tarvexv-bench --loadmem FILE N\n");
        return 2;
    }

    // Every time is wall-clock time, as the user waits for it.
    auto timed = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); };
    for (const GeneratedPlant& p : plants) {
        const std::string n = std::to_string(p.elements);
        timed(benchmark::RegisterBenchmark(("read/" + n).c_str(), benchRead, p));
        timed(benchmark::RegisterBenchmark(("open/" + n).c_str(), benchOpen, p));
        timed(benchmark::RegisterBenchmark(("model_pass/" + n).c_str(), benchModelPass, p));
        timed(benchmark::RegisterBenchmark(("load/" + n).c_str(), benchLoad, p));
        timed(benchmark::RegisterBenchmark(("reload/" + n).c_str(), benchReload, p));
        timed(benchmark::RegisterBenchmark(("forms/" + n).c_str(), benchForms, p));
        // One LINE entity per element; the plain write is of the same size.
        const std::size_t dxfBytes = tvbench::dxfLinesSize(p.elements);
        timed(benchmark::RegisterBenchmark(("write_plain/" + n).c_str(), benchPlainWrite, dir, dxfBytes));
        timed(benchmark::RegisterBenchmark(("write_dxf/" + n).c_str(), benchDxfWrite, dir, p.elements));
    }

    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data()))
        return 2;
    tvbench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable(stdout);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
