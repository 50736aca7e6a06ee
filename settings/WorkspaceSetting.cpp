/*
 * Reads and writes the main window's workspace state as five values under one key: the recent
 * files joined by line breaks, the window place as five space-separated integers, the toolbars as
 * tab-separated lines, the window kit's layout bytes, and the look as a DWORD. Load clears each
 * member before reading it, so a missing or rejected value leaves the default and not the previous
 * contents. A single bad integer rejects the whole place value, while the toolbar parser skips bad
 * lines one at a time. Store always writes the two text lists, but writes the place, layout and
 * look only when there is one to write.
 */
#include "settings/WorkspaceSetting.h"

#include <algorithm>
#include <charconv>

namespace tv {

const char* const WorkspaceSetting::kKey = "Software\\BRL\\TarvexV\\Workspace";

namespace {

const char* const kRecentFiles = "Recent files";
const char* const kMainWindow = "Main window";
const char* const kToolbars = "Toolbars";
const char* const kToolbarLayout = "Toolbar layout";
const char* const kLook = "Look";

// Always returns at least one part: "" gives {""}, "a\n\nb" gives {"a", "", "b"}, and a trailing
// separator gives a trailing empty part. Callers rely on these empty parts to reject a value
// (parseIntegers) or to skip an entry (listable).
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string join(const std::vector<std::string>& parts, char separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            text += separator;
        text += parts[i];
    }
    return text;
}

// Whole decimal integers separated by single spaces; nothing when any part is
// not one or does not fit an int.
std::optional<std::vector<int>> parseIntegers(const std::string& text)
{
    std::vector<int> numbers;
    // Empty text is an empty list, not a failure, so a toolbar with no hidden buttons reads back.
    // A trailing or doubled space still fails, because it leaves an empty part.
    if (text.empty())
        return numbers;
    for (const std::string& part : split(text, ' ')) {
        int n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        // from_chars takes a leading minus but no plus sign or space, and reports values that do
        // not fit an int as out of range. The end check rejects trailing characters such as "12x".
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
}

std::string formatIntegers(const std::vector<int>& numbers)
{
    std::vector<std::string> parts;
    for (int n : numbers)
        parts.push_back(std::to_string(n));
    return join(parts, ' ');
}

// A file name that the one-line-per-file list can hold.
bool listable(const std::string& path)
{
    return !path.empty() && path.find('\n') == std::string::npos && path.find('\0') == std::string::npos;
}

std::optional<MainWindowPlace> parsePlace(const std::string& text)
{
    const auto n = parseIntegers(text);
    // Exactly five numbers, in the order Store writes them. For example, "10 20 800 600 1" gives a
    // window at (10, 20), 800 by 600, maximised, while "0 0 0 600 0" fails because its width is
    // below 1.
    if (!n || n->size() != 5)
        return std::nullopt;
    MainWindowPlace place{(*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4] != 0};
    const auto inRange = [](int v, int low, int high) { return v >= low && v <= high; };
    const int side = WorkspaceSetting::kLargestSide;
    if (!inRange(place.width, 1, side) || !inRange(place.height, 1, side) || !inRange(place.x, -side, side) ||
        !inRange(place.y, -side, side))
        return std::nullopt;
    return place;
}

// One bar a line: its name, then tab-separated whether it is shown, its area
// and the ids of its hidden buttons.
std::vector<ToolbarState> parseToolbars(const std::string& text)
{
    std::vector<ToolbarState> bars;
    for (const std::string& line : split(text, '\n')) {
        const std::vector<std::string> fields = split(line, '\t');
        // A line needs exactly four fields and a name. Fields 1 and 2 are joined with a space, so
        // a successful parse always holds at least two numbers. For example, "Main\t1\t4\t" gives
        // a visible bar in area 4 with no hidden buttons.
        if (fields.size() != 4 || fields[0].empty())
            continue;
        const auto flags = parseIntegers(fields[1] + ' ' + fields[2]);
        const auto hidden = parseIntegers(fields[3]);
        if (!flags || !hidden)
            continue;
        // When two lines share a name, the first one wins.
        const bool known = std::any_of(bars.begin(), bars.end(), [&](const ToolbarState& b) { return b.name == fields[0]; });
        if (!known)
            bars.push_back(ToolbarState{fields[0], (*flags)[0] != 0, (*flags)[1], *hidden});
    }
    return bars;
}

std::string formatToolbars(const std::vector<ToolbarState>& bars)
{
    std::vector<std::string> lines;
    for (const ToolbarState& bar : bars) {
        // A name holding a tab or a line break would split its line on reading, so such a bar is
        // not written at all.
        if (bar.name.empty() || bar.name.find_first_of("\t\n") != std::string::npos)
            continue;
        lines.push_back(bar.name + '\t' + (bar.visible ? "1" : "0") + '\t' + std::to_string(bar.area) + '\t' +
                        formatIntegers(bar.hiddenButtons));
    }
    return join(lines, '\n');
}

} // namespace

void WorkspaceSetting::AddRecentFile(const std::string& path)
{
    // A name with a line break would read back as two names.
    if (!listable(path))
        return;
    // Removing first moves an existing entry to the top instead of duplicating it. The list is
    // then cut to kRecentFileCount, dropping the oldest entries.
    RemoveRecentFile(path);
    recentFiles.insert(recentFiles.begin(), path);
    if (recentFiles.size() > kRecentFileCount)
        recentFiles.resize(kRecentFileCount);
}

void WorkspaceSetting::RemoveRecentFile(const std::string& path)
{
    recentFiles.erase(std::remove(recentFiles.begin(), recentFiles.end(), path), recentFiles.end());
}

void WorkspaceSetting::Load(const SettingsStore& store)
{
    recentFiles.clear();
    if (auto v = readString(store, kKey, kRecentFiles)) {
        // Applies the same rules as AddRecentFile but keeps the file's order: empty or unlistable
        // names and repeats are skipped, and only the first ten entries are kept.
        for (const std::string& path : split(*v, '\n'))
            if (listable(path) && recentFiles.size() < kRecentFileCount &&
                std::find(recentFiles.begin(), recentFiles.end(), path) == recentFiles.end())
                recentFiles.push_back(path);
    }
    mainWindow.reset();
    if (auto v = readString(store, kKey, kMainWindow))
        mainWindow = parsePlace(*v);
    toolbars.clear();
    if (auto v = readString(store, kKey, kToolbars))
        toolbars = parseToolbars(*v);
    toolbarLayout.clear();
    // A layout larger than kLayoutLimit is treated as absent.
    if (auto v = readBinary(store, kKey, kToolbarLayout); v && v->size() <= kLayoutLimit)
        toolbarLayout = *v;
    look = readDword(store, kKey, kLook);
}

void WorkspaceSetting::Store(SettingsStore& store) const
{
    store.createKey(kKey);
    // An empty list is written as an empty string; Load splits it to {""}, drops that entry, and
    // so reads back an empty list.
    store.write(kKey, kRecentFiles, RegValue::String(join(recentFiles, '\n')));
    // With no place there is no write, so any place already in the store stays there. The same
    // holds below for an empty or oversized layout and for an unset look.
    if (mainWindow) {
        const MainWindowPlace& p = *mainWindow;
        store.write(kKey, kMainWindow,
                    RegValue::String(formatIntegers({p.x, p.y, p.width, p.height, p.maximised ? 1 : 0})));
    }
    store.write(kKey, kToolbars, RegValue::String(formatToolbars(toolbars)));
    if (!toolbarLayout.empty() && toolbarLayout.size() <= kLayoutLimit)
        store.write(kKey, kToolbarLayout, RegValue::Binary(toolbarLayout));
    if (look)
        store.write(kKey, kLook, RegValue::Dword(*look));
}

} // namespace tv
