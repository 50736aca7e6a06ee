/*
 * Records each benchmark result under its size and kind, then prints them as one table row per
 * size. ReportRuns first passes the runs to the console reporter, then files each run under the
 * number after the slash in its name and the kind before it. Any run with an error marks the whole
 * report as failed. printTable walks the sizes in ascending order and derives the file sizes and
 * throughputs from the stored times and byte rates.
 */
#include "bench/BenchTable.h"

#include <cmath>
#include <cstdlib>

namespace tvbench {

namespace {

// Example: 2,500,000 in nanoseconds gives 2.5 ms; a unit not listed is returned unchanged.
double toMilliseconds(double t, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return t / 1e6;
    case benchmark::kMicrosecond:
        return t / 1e3;
    case benchmark::kMillisecond:
        return t;
    case benchmark::kSecond:
        return t * 1e3;
    }
    return t;
}

} // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        if (r.error_occurred) {
            failed_ = true;
            continue;
        }
        // With repetitions the median stands for the size; a single run stands alone.
        if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
            continue;
        // A name such as "load/20000" gives kind "load" and size 20000; a name without a slash is
        // not kept.
        const std::string name = r.run_name.function_name;
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos)
            continue;
        Result& out = results_[std::atol(name.c_str() + slash + 1)][name.substr(0, slash)];
        // With repetitions, the first iteration run fills the entry and later ones are passed
        // over; the median aggregate, being no iteration run, then overwrites it.
        if (r.run_type == Run::RT_Iteration && out.ms > 0 && r.repetitions > 1)
            continue;  // the median comes later
        out.ms = toMilliseconds(r.GetAdjustedRealTime(), r.time_unit);
        auto bps = r.counters.find("bytes_per_second");
        // A run without this counter stores 0, so its MiB and MB/s columns print 0.
        out.bytesPerSecond = bps == r.counters.end() ? 0 : bps->second.value;
    }
}

void TableReporter::printTable(std::FILE* out) const
{
    // A kind not run for this size gives a zero Result, so its columns print 0.
    auto get = [](const std::map<std::string, Result>& m, const char* kind) {
        auto it = m.find(kind);
        return it == m.end() ? Result{} : it->second;
    };
    // With a zero baseline the ratio is NaN, which prints as nan rather than dividing by zero.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : NAN; };
    const double mib = 1024.0 * 1024.0;

    std::fprintf(out, "\n%9s %8s %9s %10s %9s %9s %9s %9s | %8s %10s %10s %9s\n", "elements", "file MiB", "read ms",
                 "model ms", "load ms", "load/read", "reload ms", "forms ms", "DXF MiB", "plain MB/s", "DXF MB/s",
                 "DXF/plain");
    for (const auto& [size, m] : results_) {
        const Result read = get(m, "read"), pass = get(m, "model_pass"), load = get(m, "load"),
                     reload = get(m, "reload"), forms = get(m, "forms"), plain = get(m, "write_plain"), dxf = get(m, "write_dxf");
        // File MiB is bytes per second times seconds per iteration: 104,857,600 B/s at 500 ms
        // gives 52,428,800 bytes, printed as 50.0; the MB/s columns divide by 1e6 instead.
        std::fprintf(out, "%9ld %8.1f %9.2f %10.2f %9.2f %9.1f %9.2f %9.2f | %8.1f %10.0f %10.0f %9.1f\n", size,
                     read.bytesPerSecond * read.ms / 1e3 / mib, read.ms, pass.ms, load.ms, ratio(load.ms, read.ms),
                     reload.ms, forms.ms, dxf.bytesPerSecond * dxf.ms / 1e3 / mib, plain.bytesPerSecond / 1e6,
                     dxf.bytesPerSecond / 1e6, ratio(dxf.ms, plain.ms));
    }
}

} // namespace tvbench
