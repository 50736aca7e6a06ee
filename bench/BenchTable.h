#pragma once
// Shows the benchmarks as they run and keeps their times, then prints one
// compact table per plant size with the ratios to the plain baselines of the
// same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace tvbench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    TableReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // Benchmarks are named "kind/N": kinds read, model_pass, load, forms,
    // write_plain and write_dxf.
    void printTable(std::FILE* out) const;
    bool failed() const { return failed_; }

private:
    struct Result {
        double ms = 0;              // real time per iteration
        double bytesPerSecond = 0;
    };
    // size -> kind -> result
    std::map<long, std::map<std::string, Result>> results_;
    bool failed_ = false;
};

} // namespace tvbench
