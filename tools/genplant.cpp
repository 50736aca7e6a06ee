// Writes a large generated plant for measurements:
//   tarvexv-genplant [options] OUT.bin
// Options (defaults in brackets):
//   --elements N       elements over all branches [2000]
//   --branches N       branches [20]
//   --load-cases N     load cases [2]
//   --results LIST     result kinds, comma separated: dspl, acce, strs, freq,
//                      all or none [dspl,strs,freq]
//   --forms N          forms per DSPL, ACCE and FREQ section [3]
//   --stress-tables N  STRS sections per load case [2]
//   --seed N           [1]
// Prints what the file holds on one line.
#include "tools/writer/LargePlant.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Prints the synopsis to stderr; the returned 2 becomes the exit code for any malformed command
// line.
int usage()
{
    std::fprintf(stderr,
                 "usage: tarvexv-genplant [--elements N] [--branches N] [--load-cases N]\n"
                 "                        [--results dspl,acce,strs,freq|all|none] [--forms N]\n"
                 "                        [--stress-tables N] [--seed N] OUT.bin\n");
    return 2;
}

// Accepts only a whole decimal number within [lo, hi], leaving `out` untouched otherwise: "12x"
// fails because parsing stops at 'x', "" fails because nothing was read, and a value past long
// long fails through errno.
bool number(const char* text, long long lo, long long hi, long long& out)
{
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// Turns a comma-separated list into a bit set of result kinds; "none" counts only when it is the
// whole list, giving 0.
bool resultKinds(std::string list, unsigned& out)
{
    out = 0;
    if (list == "none")
        return true;
    // A trailing comma lets the loop cut every item the same way: "dspl,freq" becomes "dspl,freq,"
    // and yields "dspl" and "freq". An empty item, as in "dspl,,strs", or "none" inside a list
    // matches no kind and fails.
    list += ',';
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1) {
        const std::string kind = list.substr(start, comma - start);
        if (kind == "dspl")
            out |= tvw::LargePlantDisplacements;
        else if (kind == "acce")
            out |= tvw::LargePlantAccelerations;
        else if (kind == "strs")
            out |= tvw::LargePlantStresses;
        else if (kind == "freq")
            out |= tvw::LargePlantEigen;
        else if (kind == "all")
            out |= tvw::LargePlantAllResults;
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    tvw::LargePlantOptions o;
    const char* out = nullptr;
    // An argument not starting with '-' is the output path, and a second such argument is a usage
    // error; every option takes the next argument as its value.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (a[0] != '-') {
            if (out)
                return usage();
            out = a;
            continue;
        }
        if (i + 1 >= argc)
            return usage();
        const char* v = argv[++i];
        long long n = 0;
        bool ok = true;
        // The option name is compared first and `ok` holds the parse result only for the matching
        // name. The ranges keep each value within its target type; for example, a seed of up to
        // 4294967295 fits in uint32.
        if (std::strcmp(a, "--elements") == 0 && (ok = number(v, 1, 10000000, n)))
            o.elements = static_cast<std::int32_t>(n);
        else if (std::strcmp(a, "--branches") == 0 && (ok = number(v, 1, 10000000, n)))
            o.branches = static_cast<std::int32_t>(n);
        else if (std::strcmp(a, "--load-cases") == 0 && (ok = number(v, 0, 999999, n)))
            o.loadCases = static_cast<std::int32_t>(n);
        else if (std::strcmp(a, "--forms") == 0 && (ok = number(v, 0, 1000, n)))
            o.formsPerKind = static_cast<std::int32_t>(n);
        else if (std::strcmp(a, "--stress-tables") == 0 && (ok = number(v, 0, 1000, n)))
            o.stressTables = static_cast<std::int32_t>(n);
        else if (std::strcmp(a, "--seed") == 0 && (ok = number(v, 0, 4294967295LL, n)))
            o.seed = static_cast<std::uint32_t>(n);
        else if (std::strcmp(a, "--results") == 0)
            ok = resultKinds(v, o.results);
        else
            ok = false;
        // Both the option and its value are echoed, so "--forms 2000" shows which value was out of
        // range.
        if (!ok) {
            std::fprintf(stderr, "tarvexv-genplant: bad option %s %s\n", a, v);
            return usage();
        }
    }
    if (!out)
        return usage();

    tvw::LargePlantSummary s;
    // A false return means the file could not be written (exit 1); an invalid_argument thrown by
    // the writer is printed with its message and exits 2, like a usage error.
    try {
        if (!tvw::saveLargePlant(out, o, &s)) {
            std::fprintf(stderr, "tarvexv-genplant: cannot write %s\n", out);
            return 1;
        }
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "tarvexv-genplant: %s\n", e.what());
        return 2;
    }
    // The counts come from the summary that saveLargePlant filled in; the branch and load case
    // counts are echoed from the options.
    std::printf("%s: %lld bytes, %d nodes, %d entries in %d branches (%d pipes, %d bends, %d reducers, "
                "%d valves, %d expansion joints, %d rigid, %d tees); supports: %d anchors, %d restraints, "
                "%d springs, %d rod hangers, %d struts, %d snubbers; %d load cases\n",
                out, static_cast<long long>(s.bytes), s.nodes, s.entries, o.branches, s.pipes, s.bends,
                s.reducers, s.valves, s.expansionJoints, s.rigids, s.tees, s.anchors, s.restraints, s.springs,
                s.rodHangers, s.struts, s.snubbers, o.loadCases);
    return 0;
}
