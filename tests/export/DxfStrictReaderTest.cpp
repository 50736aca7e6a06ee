// Drawings read back by a strict independent reader (ezdxf's recovering loader
// and auditor, run by tests/export/dxf_strict_read.py): nothing repaired or
// removed, every entity we wrote there, one for each element and support, and
// Cyrillic labels decoded through the code page the header names.

#include "export/dxf/DxfExport.h"
#include "geometry/elements/BendElement.h"
#include "model/Plant.h"
#include "tools/writer/LargePlant.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace tvw;

namespace {

// What the entities of the ENTITIES section are, as "TYPE/layer" counts, read
// straight from the file.
std::map<std::string, int> writtenEntities(const std::string& path)
{
    // Binary mode: code lines keep their CR, which atoi ignores, while value lines have it
    // stripped.
    std::ifstream in(path, std::ios::binary);
    std::map<std::string, int> counts;
    std::string code, value, type;
    bool inside = false;
    // flush counts the pending entity under the given layer and then clears it. So only the first
    // group 8 after a group 0 counts, and an entity with no group 8 is not counted.
    auto flush = [&](const std::string& layer) {
        if (!type.empty())
            ++counts[type + "/" + layer];
        type.clear();
    };
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        const int c = std::atoi(code.c_str());
        if (!inside) {
            // Unlike entitiesOf, this finds the section by the parsed code, so padding does not
            // matter here.
            inside = c == 2 && value == "ENTITIES";
            continue;
        }
        // The '0' test keeps blank or non-numeric codes from being taken as group 0.
        if (c == 0 && code.find('0') != std::string::npos) {
            if (value == "ENDSEC")
                break;
            type = value;
        } else if (c == 8) {
            flush(value);
        }
    }
    return counts;
}

// Runs the strict reader over the file; its JSON report, or null with the
// reason in `failure` (no Python, no ezdxf, a reader crash).
nlohmann::json strictRead(const std::string& path, std::string& failure)
{
    // The interpreter, the script and the file are each wrapped in single quotes for the shell,
    // and 2>&1 brings the reader's error output into the failure text.
    const std::string command = std::string("'") + TARVEXV_PYTHON3 + "' '" + TARVEXV_SOURCE_DIR +
                                "/tests/export/dxf_strict_read.py' '" + path + "' 2>&1";
    std::FILE* p = ::popen(command.c_str(), "r");
    if (!p) {
        failure = "cannot run " + command;
        return nullptr;
    }
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    // pclose gives the command's exit status; a nonzero value means the reader or the interpreter
    // failed.
    const int status = ::pclose(p);
    // The report is the last line; warnings may come before it.
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    // When no newline is left, the whole output is one line starting at 0.
    const std::size_t lineStart = out.rfind('\n');
    const std::size_t last = lineStart == std::string::npos ? 0 : lineStart + 1;
    // The output is accepted only if the reader exited with 0 and its last line begins with "{".
    if (status != 0 || out.compare(last, 1, "{") != 0) {
        failure = command + " exited with " + std::to_string(status) + ":\n" + out;
        return nullptr;
    }
    // Parsing without exceptions marks bad JSON as discarded, and a null value is then returned so
    // that callers can test is_null.
    nlohmann::json report = nlohmann::json::parse(out.substr(last), nullptr, false);
    if (report.is_discarded())
        failure = "no report in:\n" + out;
    return report.is_discarded() ? nlohmann::json() : report;
}

// Counts derived from the model, to compare with the reader's per-kind entity counts.
struct Expected {
    int elements = 0, shownSupports = 0, comments = 0, bends = 0, branchLines = 0;
};

// What the model says the drawing holds.
Expected expectedOf(const Plant& model)
{
    Expected e;
    for (std::int32_t i = 0; i < model.ElementCount(); ++i) {
        const Element* el = model.GetCoarseElement(i);
        ++e.elements;
        if (!el->shown)
            continue;
        switch (el->Type()) {
        // A branch end writes no line.
        case tv::kBranchEnd: break;
        case tv::kBend:
        case tv::kJacketBend: ++e.bends; break;
        case tv::kReducer:
        // Three rings of eight sides make 24 lines.
        case tv::kJacketReducer: e.branchLines += 3 * 8; break;
        case tv::kBeam: e.branchLines += 3; break;
        case tv::kColdSpring: {
            // Every edge of its mesh's quads once.
            std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
            const tv::ElementMesh mesh = el->MakeMesh();
            // Indices are read as quads of four. Each side (k, k+1 mod 4) is stored with the
            // smaller index first, so an edge shared by two quads counts once.
            for (int q = 0; q + 3 < mesh.IndexCount(); q += 4)
                for (int k = 0; k < 4; ++k) {
                    const std::uint32_t a = mesh.Indices()[q + k], b = mesh.Indices()[q + (k + 1) % 4];
                    edges.insert({std::min(a, b), std::max(a, b)});
                }
            e.branchLines += static_cast<int>(edges.size());
            break;
        }
        default: ++e.branchLines; break;
        }
        const int t = el->Type();
        // Valves, expansion joints, jacket expansion joints and flexibles each add one comment
        // text.
        e.comments += t == tv::kValve || t == tv::kExpansionJoint || t == tv::kJacketExpansionJoint ||
                      t == tv::kFlexible;
    }
    for (const auto& s : model.Supports())
        e.shownSupports += s->IsShown();
    return e;
}

class DxfStrictReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvexv-strict-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes the model's drawing and reads it back strictly; null on failure.
    nlohmann::json writeAndRead(const Plant& model, const std::string& name, std::string& path)
    {
        // path is set before writing, so the caller has it even when the read fails; why carries
        // WriteDxfFile's reason for a failure.
        path = (dir_ / name).string();
        const double text = tv::DefaultDxfTextSize(model);
        std::string why;
        EXPECT_TRUE(tv::WriteDxfFile(model, path, text, tv::DefaultDxfExtradataSize(text),
                                     tv::FittedDxfViewHeight(model), &why))
            << why;
        std::string failure;
        nlohmann::json report = strictRead(path, failure);
        EXPECT_FALSE(report.is_null()) << failure;
        return report;
    }

    std::filesystem::path dir_;
};

// The report lists only the kinds that occur, so a missing key counts as zero.
int countOf(const nlohmann::json& entities, const char* key)
{
    return entities.contains(key) ? entities[key].get<int>() : 0;
}

} // namespace

TEST_F(DxfStrictReader, KeepsEveryEntityOfTheSampleAndOfALargeGeneratedPlant)
{
    LargePlantSummary large;
    const struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"sample.dxf", samplePlantBytes()},
        {"large.dxf", largePlant(LargePlantOptions{}, &large).bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plant model;
        tv::BinFile file(c.bytes);
        ASSERT_TRUE(model.Load(file));
        std::string path;
        const nlohmann::json report = writeAndRead(model, c.name, path);
        ASSERT_FALSE(report.is_null());

        // The reader must neither report nor repair anything, and it must decode the text in
        // cp1251, the code page the header names.
        EXPECT_EQ(report["load_errors"].size(), 0u) << report["load_errors"].dump();
        EXPECT_EQ(report["load_fixes"].size(), 0u) << report["load_fixes"].dump();
        EXPECT_EQ(report["audit_errors"].size(), 0u) << report["audit_errors"].dump();
        EXPECT_EQ(report["audit_fixes"].size(), 0u) << report["audit_fixes"].dump();
        EXPECT_EQ(report["encoding"], "cp1251");

        // Every entity we wrote, of the same kind on the same layer.
        const std::map<std::string, int> written = writtenEntities(path);
        std::map<std::string, int> read;
        for (const auto& [key, n] : report["entities"].items())
            read[key] = n.get<int>();
        // The reader's TYPE/layer counts must equal those counted straight from the file, so
        // nothing was dropped or added.
        EXPECT_EQ(read, written);
        int total = 0;
        for (const auto& [key, n] : written)
            total += n;
        // A lower bound, so that two empty maps cannot pass the equality above.
        EXPECT_GT(total, 100);

        // One entity per element and support, as the model has them.
        const Expected e = expectedOf(model);
        const nlohmann::json& got = report["entities"];
        // Points and node labels are counted over every element, hidden ones included, matching
        // expectedOf.
        EXPECT_EQ(countOf(got, "POINT/Points"), e.elements);
        EXPECT_EQ(countOf(got, "TEXT/Nodes"), e.elements);
        EXPECT_EQ(countOf(got, "POLYLINE/Branchs"), e.bends);
        EXPECT_EQ(countOf(got, "SEQEND/Branchs"), e.bends);
        EXPECT_EQ(countOf(got, "LINE/Branchs"), e.branchLines);
        EXPECT_EQ(countOf(got, "TEXT/ExtraDataNodes"), e.shownSupports);
        // One comment for each commented element, plus one for each shown support.
        EXPECT_EQ(countOf(got, "TEXT/Comments"), e.comments + e.shownSupports);

        // The fixed blocks keep all their entities.
        const nlohmann::json& blocks = report["blocks"];
        // The entity counts of the seven fixed blocks, as the reader sees them.
        const std::pair<const char*, int> fixed[] = {{"WELDS", 11},  {"DMP_BL", 6},     {"VALV_BL", 9},
                                                     {"SPRINGS", 8}, {"RODHANGERS", 2}, {"SLIDER", 2},
                                                     {"SUPPORTS", 22}};
        for (const auto& [name, n] : fixed)
            EXPECT_EQ(blocks.value(name, -1), n) << name;
        // Each anchor block must hold 10 entities.
        for (const auto& [name, n] : blocks.items())
            if (name.rfind("ANCH", 0) == 0) {
                EXPECT_EQ(n.get<int>(), 10) << name;
            }
    }
    // largePlant fills large.entries from its default options.
    EXPECT_EQ(large.entries, 2000 + 20);
}

TEST_F(DxfStrictReader, CyrillicLabelsComeBackAsWritten)
{
    // "УЗ1" and "Кран-1" in Windows-1251, as a results file holds them.
    const std::string node = "\xD3\xC7" "1", valve = "\xCA\xF0\xE0\xED-1";
    PlantLayout p;
    p.systems = {"S1"};
    p.materials = {"STEEL"};
    p.sections = {{"DN100", 114.3f, 6.0f, "STEEL", false}};
    p.loadGroups = {"G"};
    PlantBranch b;
    b.startNode = "10";
    b.start = {0, 0, 0};
    // Both labels are raw bytes, and the reader must return them as the same characters.
    b.elements = {plantPipe(node, {1, 0, 0}, 2000, "DN100"), plantValve("30", {1, 0, 0}, 300, "DN100", valve)};
    p.branches = {b};
    Plant model;
    tv::BinFile file(PlantBuilder(p).bytes());
    ASSERT_TRUE(model.Load(file));

    std::string path;
    const nlohmann::json report = writeAndRead(model, "cyrillic.dxf", path);
    ASSERT_FALSE(report.is_null());
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& t : report["texts"])
        texts.emplace_back(t[0].get<std::string>(), t[1].get<std::string>());
    // The valve's comment comes first, then the labels of node "10", the pipe's node and "30", as
    // the export writes comments before node labels.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Comments", "Кран-1"}, {"Nodes", "10"}, {"Nodes", "УЗ1"}, {"Nodes", "30"}};
    EXPECT_EQ(texts, expected);
}
