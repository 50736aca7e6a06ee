// The batch tool needs no graphics: its dynamic dependencies, as ldd lists
// them, name no OpenGL, GLU or GLE library.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The graphics libraries among ldd's lines: the first word of each line, its
// folder dropped, when its name up to ".so" is one of them.
std::vector<std::string> GraphicsLibraries(const std::string& lddOutput)
{
    static const char* const kNames[] = {"libGL", "libGLU", "libgle", "libOpenGL", "libGLX"};
    std::vector<std::string> found;
    std::size_t from = 0;
    while (from < lddOutput.size()) {
        std::size_t to = lddOutput.find('\n', from);
        if (to == std::string::npos)
            to = lddOutput.size();
        const std::string line = lddOutput.substr(from, to - from);
        from = to + 1;
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos)
            continue;
        std::string word = line.substr(start, line.find_first_of(" \t", start) - start);
        if (const std::size_t slash = word.rfind('/'); slash != std::string::npos)
            word.erase(0, slash + 1);
        const std::string stem = word.substr(0, word.find(".so"));
        for (const char* name : kNames)
            if (stem == name)
                found.push_back(word);
    }
    return found;
}

TEST(CliLinking, GraphicsLibrariesAreFoundInLddOutput)
{
    const std::string output = "\tlinux-vdso.so.1 (0x00007ffc)\n"
                               "\tlibGL.so.1 => /lib/x86_64-linux-gnu/libGL.so.1 (0x00007f01)\n"
                               "\tlibGLdispatch.so.0 => /lib/x86_64-linux-gnu/libGLdispatch.so.0 (0x00007f02)\n"
                               "\tlibgle.so.3 => /lib/x86_64-linux-gnu/libgle.so.3 (0x00007f03)\n"
                               "\tlibGLU.so.1 => not found\n"
                               "\tlibglib-2.0.so.0 => /lib/x86_64-linux-gnu/libglib-2.0.so.0 (0x00007f04)\n"
                               "\t/lib64/libOpenGL.so.0 (0x00007f05)\n"
                               "\tlibc.so.6 => /lib/x86_64-linux-gnu/libc.so.6 (0x00007f06)\n";
    EXPECT_EQ(GraphicsLibraries(output),
              (std::vector<std::string>{"libGL.so.1", "libgle.so.3", "libGLU.so.1", "libOpenGL.so.0"}));
    EXPECT_TRUE(GraphicsLibraries("\tlibc.so.6 => /lib/libc.so.6 (0x1)\n").empty());
}

TEST(CliLinking, BatchToolLinksNoGraphicsLibrary)
{
    if (std::system("command -v ldd >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ldd is not installed";
    const std::string command = std::string("ldd '") + TARVEXV_CLI + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_EQ(status, 0) << output;
    // The C library is always there: the output was read and parsed.
    ASSERT_NE(output.find("libc.so"), std::string::npos) << output;
    EXPECT_TRUE(GraphicsLibraries(output).empty()) << output;
}

} // namespace
