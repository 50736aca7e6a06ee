#pragma once
// What a shell command writes to its standard output, for the tests that read
// written files back with outside programs (ffprobe, ffmpeg, ImageMagick).

#include <cstdio>
#include <memory>
#include <string>

inline std::string Output(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        out.append(buffer, n);
    return out;
}
