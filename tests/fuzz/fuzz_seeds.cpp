// Writes the fuzzers' seed files, one folder per target:
// tarvexv-fuzzseeds DIR  gives DIR/load, DIR/settings, DIR/state and DIR/saved.
#include "settings/RegText.h"
#include "settings/RegTree.h"
#include "settings/TarvexVSetting.h"
#include "model/saved/SavedView.h"
#include "tools/writer/ResultsFileWriter.h"
#include "tools/writer/SamplePlant.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Opens the path in binary mode and writes every byte. It returns false if the file cannot be
// opened, if fewer bytes are written than were given, or if closing fails.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // The result of the write is kept before the close, so the file is closed even after a short
    // write; a failing close can also mean buffered bytes never reached the disk.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Copies each char of the text as one byte with no terminator, so a text seed holds exactly the
// formatted text.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// Declared ahead because settingsText puts a whole saved view into its third item, and that text
// is made further down.
std::string savedViewText();

// A settings file as the program writes it: every value, the main window's
// remembered state, and three saved items: a text of two lines, a one-line
// text and a whole saved view.
std::string settingsText()
{
    TarvexVSetting setting;
    setting.countEdgesForPipe = 8;
    // The path holds backslashes and double quotes, so the seed starts the fuzzer from a value
    // with those characters in it.
    setting.zeltModulePath = "C:\\Utils\\\"Zelt\".exe";
    setting.SaveItem(ModelSaveItem("/plants/a.bin", "line one\nline two", "01.02.2026 03:04:05"));
    setting.SaveItem(ModelSaveItem("/plants/b.bin", "plain text", "02.02.2026 03:04:05"));
    // The same writer makes the saved seed below, so the settings seed and the saved seed carry
    // the same view text.
    setting.SaveItem(ModelSaveItem("/plants/c.bin", savedViewText(), "03.02.2026 03:04:05"));
    setting.workspace.AddRecentFile("/plants/a.bin");
    setting.workspace.AddRecentFile("C:\\Plants\\b.bin");
    setting.workspace.mainWindow = tv::MainWindowPlace{-10, 20, 1100, 750, true};
    // One toolbar with a filled list and one with an empty list, so both shapes reach the stored
    // text.
    setting.workspace.toolbars = {{"State main toolbar", false, 4, {57601, 32771}}, {"State edit toolbar", true, 8, {}}};
    setting.workspace.toolbarLayout = {0, 0, 0, 0xff, 0, 0, 0, 0, 0xfd};
    setting.workspace.look = 216;
    // The tree is formatted as text, which is the form readArbitrarySettings parses back with
    // parseRegText.
    tv::RegTree tree;
    setting.Store(tree, TarvexVFonts());
    return tv::formatRegText(tree);
}

// Appends the low `bytes` bytes of v, least significant first. For example, put(out, 0x0102, 2)
// appends 0x02 then 0x01. `bytes` must stay at most 4, because shifting a 32-bit value by 32 or
// more is undefined.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// A saved-state file of two records for categories of the sample plant.
std::vector<std::uint8_t> stateBytes()
{
    // Layout: a 4-byte record count, then for each record a 4-byte key length in characters, the
    // key as 2-byte units, a 4-byte 8, the 4-byte category, a 2-byte 3 and the three bytes 1, 0,
    // 1.
    std::vector<std::uint8_t> out;
    put(out, 2, 4);
    // Both keys are 13 characters long, so each record takes 4 + 26 + 4 + 4 + 2 + 3 = 43 bytes,
    // and the file is 4 + 2 × 43 = 90 bytes.
    for (const auto& [key, category] : {std::pair<std::string, int>{"/plants/a.bin", 0}, {"/plants/b.bin", 1}}) {
        put(out, static_cast<std::uint32_t>(key.size()), 4);
        // Each character goes out as two bytes with the high byte zero; that is the UTF-16LE form
        // for these ASCII keys.
        for (char c : key)
            put(out, static_cast<std::uint8_t>(c), 2);
        put(out, 8, 4);
        put(out, static_cast<std::uint32_t>(category), 4);
        put(out, 3, 2);
        out.insert(out.end(), {1, 0, 1});
    }
    return out;
}

// A saved view with a caption and a dimension, as "Save text" writes it.
std::string savedViewText()
{
    tv::SavedView view;
    view.window = {10, 20, 700, 900};
    view.camera.width = 800;
    view.camera.height = 600;
    tv::SavedCaption caption;
    // The lines include an empty one and a quoted one, and the dimension comment holds a line
    // break. This gives the saved-view reader empty lines, quotes and line breaks to start from.
    caption.lines = {"Anchor A-1", "", "Fx = 1.5", "\"quoted\"", "r"};
    caption.type = 2;
    caption.subKind = 4;
    view.captions.push_back(caption);
    view.display.shown = 0x8001;
    view.display.symbolLabels = true;
    tv::Dimension dimension;
    dimension.b = {1000.0f, 0.0f, 0.0f};
    // The value is set to 1000, the same as b's x coordinate.
    dimension.value = 1000.0f;
    dimension.prefix = "L";
    dimension.comment = "two\nlines";
    view.dimensions.push_back(dimension);
    // This is the writer whose output readArbitrarySavedView reads, writes again and compares.
    return tv::WriteSavedView(view);
}

} // namespace

// Returns 2 on a wrong argument count and 1 at the first seed that cannot be written; seeds after
// that one are not written. It returns 0 when all five seeds are written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvexv-fuzzseeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct Seed {
        const char* target;
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Two seeds share the load folder: the full sample plant, and the bytes of a writer given
    // nothing to write.
    const std::vector<Seed> seeds = {
        {"load", "sample-plant.bin", tvw::samplePlantBytes()},
        {"load", "header-only.bin", tvw::ResultsFileWriter().bytes()},
        {"settings", "settings.reg", bytesOf(settingsText())},
        {"state", "state.ssd", stateBytes()},
        {"saved", "saved-view.txt", bytesOf(savedViewText())},
    };
    for (const Seed& seed : seeds) {
        const std::string folder = dir + "/" + seed.target;
        std::error_code ec;
        // The error_code overload does not throw when creation fails, so a missing folder shows up
        // as the write error below.
        std::filesystem::create_directories(folder, ec);
        if (!writeFile(folder + "/" + seed.name, seed.bytes)) {
            std::fprintf(stderr, "tarvexv-fuzzseeds: cannot write %s/%s\n", folder.c_str(), seed.name);
            return 1;
        }
    }
    return 0;
}
