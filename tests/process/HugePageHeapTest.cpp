// The start on a huge-page heap: when a program restarts itself, that the
// restarted batch tool does what it was asked with the arguments it was given,
// and that the restarted program's allocator takes the tunables.

#include "process/HugePageHeap.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(HugePageHeap, RestartsOnlyWhereTheKernelWaitsToBeAsked)
{
    using tv::HeapStart;
    struct Case {
        const char* tunables;
        bool mark;
        const char* modes;
        HeapStart step;
    } const cases[] = {
        {nullptr, false, "always [madvise] never\n", HeapStart::Restart},
        {nullptr, false, "[always] madvise never\n", HeapStart::Leave},
        {nullptr, false, "always madvise [never]\n", HeapStart::Leave},
        {nullptr, false, "", HeapStart::Leave},   // no transparent huge pages at all
        // The second start knows itself by its mark, with or without the
        // tunable (a loader may drop it): it never restarts again.
        {"glibc.malloc.hugetlb=1", true, "always [madvise] never\n", HeapStart::Restarted},
        {nullptr, true, "always [madvise] never\n", HeapStart::Restarted},
        // The user's own tunables are left as they are, even when they say no
        // or say what the restart would.
        {"glibc.malloc.hugetlb=0", false, "always [madvise] never\n", HeapStart::Leave},
        {"glibc.malloc.hugetlb=1", false, "always [madvise] never\n", HeapStart::Leave},
        {"glibc.malloc.arena_max=2", false, "always [madvise] never\n", HeapStart::Leave},
        {"", false, "always [madvise] never\n", HeapStart::Leave},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tv::HugePageHeapStep(c.tunables, c.mark, c.modes), c.step)
            << (c.tunables ? c.tunables : "(unset)") << (c.mark ? " marked / " : " / ") << c.modes;
}

// Runs `program` through the shell with `env` in front; returns its standard
// output, and its exit status in `status`.
std::string RunProgram(const char* program, const std::string& env, const std::string& args, int& status)
{
    const std::string command = "env " + env + " '" + program + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return {};
    }
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    status = ::pclose(pipe);
    return out;
}

TEST(HugePageHeap, TheRestartedBatchToolKeepsItsArguments)
{
    // A path with a space and a quote: the arguments must reach the second
    // start as they reached the first.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarvexv heap's " + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path plant = dir / "sample plant.bin";
    {
        const std::vector<std::uint8_t> bytes = tvw::samplePlantBytes();
        std::ofstream(plant, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    std::string quoted = "'";
    for (char ch : plant.string())
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    quoted += "'";

    int restartedStatus = 0, plainStatus = 0;
    const std::string restarted =
        RunProgram(TARVEXV_CLI, "-u GLIBC_TUNABLES -u TARVEXV_HEAP_RESTARTED", "info " + quoted, restartedStatus);
    const std::string plain = RunProgram(TARVEXV_CLI, "GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "info " + quoted, plainStatus);
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(WIFEXITED(plainStatus));
    ASSERT_EQ(WEXITSTATUS(plainStatus), 0) << plain;
    ASSERT_TRUE(WIFEXITED(restartedStatus));
    EXPECT_EQ(WEXITSTATUS(restartedStatus), 0) << restarted;
    EXPECT_NE(plain.find("elements:"), std::string::npos) << plain;
    EXPECT_EQ(restarted, plain);
}

TEST(HugePageHeap, TheRestartedProgramTakesLargeBlocksFromItsHeap)
{
    // The C library passes over a tunable it does not know without a word, so
    // a misspelt one would leave every large block on a mapping of its own.
    std::ifstream modes("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(modes, line);
    if (line.find("[madvise]") == std::string::npos)
        GTEST_SKIP() << "no restart on this kernel: " << line;
    int restartedStatus = 0, plainStatus = 0;
    const std::string restarted =
        RunProgram(TARVEXV_HEAP_PROBE, "-u GLIBC_TUNABLES -u TARVEXV_HEAP_RESTARTED", "", restartedStatus);
    const std::string plain = RunProgram(TARVEXV_HEAP_PROBE, "GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "", plainStatus);
    ASSERT_EQ(restartedStatus, 0) << restarted;
    ASSERT_EQ(plainStatus, 0) << plain;
    if (restarted == "unknown\n")
        GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
    EXPECT_EQ(restarted, "heap\n");
    EXPECT_EQ(plain, "mapping\n");
}

} // namespace
