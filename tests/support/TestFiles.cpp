/*
 * Makes temporary files and folders for tests and reads a whole file into bytes. uniqueTempPath
 * picks a random hexadecimal name in the system temp folder that does not exist yet.
 * makeTempFolder and TempFile build on it: TempFile writes the given bytes when constructed and
 * removes the file when destroyed.
 */
#include "tests/support/TestFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace tvtest {

std::string uniqueTempPath(const std::string& prefix, const std::string& suffix)
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        // Twelve zero-padded hex digits from the low 48 bits, for example "00000000ff1a".
        std::snprintf(name, sizeof name, "%012llx", static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        const std::filesystem::path candidate = folder / (prefix + name + suffix);
        std::error_code ec;
        // A failed existence check sets ec and is treated like a taken name, so another name is
        // tried.
        if (!std::filesystem::exists(candidate, ec) && !ec)
            return candidate.u8string();
    }
    throw std::runtime_error("cannot find a free temporary name");
}

std::string makeTempFolder(const std::string& prefix)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = uniqueTempPath(prefix);
        // Made by this call alone, or another name is tried.
        if (std::filesystem::create_directory(std::filesystem::u8path(path)))
            return path;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFile::TempFile(const std::vector<std::uint8_t>& bytes, const std::string& suffix)
    : path_(uniqueTempPath("tarvexv-test-", suffix))
{
    std::ofstream out(std::filesystem::u8path(path_), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write a temporary file");
}

TempFile::~TempFile()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove(std::filesystem::u8path(path_), ec);
}

std::vector<std::uint8_t> readFileBytes(const std::string& path)
{
    const tv::BinFile file = tv::BinFile::open(path);
    return {file.data(), file.data() + file.length()};
}

} // namespace tvtest
