// How long the drawing of a 20,000-element plant takes, side by side with
// writing the same number of bytes through plain buffered output. The times
// and their ratio are printed for the report, never asserted.

#include "export/dxf/DxfExport.h"
#include "model/CModel.h"
#include "tools/writer/PlantBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <unistd.h>

using namespace tvw;

namespace {

// 200 branches of 100 elements: pipes, bends and every tenth a valve.
Plant bigPlant()
{
    // Branch starts lie 3000 apart along z. k runs from 1 to 99, which with each branch's start
    // makes 100 elements per branch and 20,000 in all.
    const Triple east{1, 0, 0}, north{0, 1, 0};
    Plant p;
    p.systems = {"S1"};
    p.materials = {"STEEL"};
    p.sections = {{"DN100", 114.3f, 6.0f, "STEEL", false}};
    p.loadGroups = {"G"};
    for (int b = 0; b < 200; ++b) {
        PlantBranch br;
        br.startNode = "B" + std::to_string(b) + "-0";
        br.start = {0, 0, 3000.0 * b};
        for (int k = 1; k < 100; ++k) {
            const std::string node = "B" + std::to_string(b) + "-" + std::to_string(k);
            // k % 4 cycles through pipe east, bend east to north, pipe or valve north, and bend
            // north to east, so each branch zigzags.
            switch (k % 4) {
            case 0: br.elements.push_back(plantPipe(node, east, 1000, "DN100")); break;
            case 1: br.elements.push_back(plantBend(node, east, north, 150, "DN100")); break;
            case 2:
                // k % 4 == 2 and k % 10 == 2 both hold for k = 2, 22, 42, 62 and 82, which gives
                // five valves per branch.
                if (k % 10 == 2)
                    br.elements.push_back(plantValve(node, north, 300, "DN100", "V-" + node));
                else
                    br.elements.push_back(plantPipe(node, north, 1000, "DN100"));
                break;
            default: br.elements.push_back(plantBend(node, north, east, 150, "DN100")); break;
            }
        }
        p.branches.push_back(std::move(br));
    }
    return p;
}

// steady_clock never goes back, so changes to the wall clock cannot distort the measured times.
double secondsSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

TEST(DxfPerformance, PrintsTheDrawingTimeBesidePlainBufferedOutput)
{
    CModel model;
    tv::BinFile file(PlantBuilder(bigPlant()).bytes());
    ASSERT_TRUE(model.Load(file));
    const auto dir = std::filesystem::temp_directory_path();
    const std::string dxfPath = (dir / ("tarvexv-perf-" + std::to_string(::getpid()) + ".dxf")).string();
    const std::string rawPath = dxfPath + ".raw";

    const double text = tv::DefaultDxfTextSize(model);
    // The best of three rounds is kept, to leave out one-off delays such as a cold disk cache.
    double dxfSeconds = 1e300;
    for (int round = 0; round < 3; ++round) {
        const auto t = std::chrono::steady_clock::now();
        ASSERT_TRUE(tv::WriteDxfFile(model, dxfPath, text, 1.5 * text, tv::FittedDxfViewHeight(model)));
        dxfSeconds = std::min(dxfSeconds, secondsSince(t));
    }
    // The written file's size sets how many bytes the baseline writes.
    const auto bytes = std::filesystem::file_size(dxfPath);

    // The baseline: the same number of bytes as short lines through a buffered FILE.
    double rawSeconds = 1e300;
    for (int round = 0; round < 3; ++round) {
        const auto t = std::chrono::steady_clock::now();
        std::FILE* f = std::fopen(rawPath.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const char line[] = " 10\r\n1234.56\r\n";
        std::uintmax_t written = 0;
        // Whole 14-byte lines are written while they fit, then a partial one. For 100 bytes, seven
        // lines make 98 and the last write adds 2.
        while (written + sizeof line - 1 <= bytes) {
            std::fwrite(line, 1, sizeof line - 1, f);
            written += sizeof line - 1;
        }
        std::fwrite(line, 1, static_cast<std::size_t>(bytes - written), f);
        std::fclose(f);
        rawSeconds = std::min(rawSeconds, secondsSince(t));
    }
    // The times are only printed; the test passes whatever the ratio is.
    std::cout << "[ perf ] " << model.ElementCount() << " elements, " << bytes << " bytes of DXF: "
              << dxfSeconds * 1000 << " ms; the same bytes through buffered output: " << rawSeconds * 1000
              << " ms; ratio " << dxfSeconds / rawSeconds << "\n";
    std::remove(dxfPath.c_str());
    std::remove(rawPath.c_str());
}
