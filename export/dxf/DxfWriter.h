#pragma once
// Writes an ASCII DXF R12 file group by group. Every line ends with CR LF; group
// codes are right-justified in three columns unless a caller writes the code
// text itself (some entities carry their own spacing, which readers accept).
// Output is buffered in memory and written through an AtomicFile: a temporary
// file beside the target, which replaces the target only when everything was
// written; or, for standard output, straight to a stream. Handles (group 5) are counted out one by one, so that no two
// entities of a drawing share one.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace tv {

class AtomicFile;

struct DxfPoint {
    double x = 0, y = 0, z = 0;
};

class DxfWriter {
public:
    // `firstHandle`: the first handle that handle() counts out.
    explicit DxfWriter(unsigned firstHandle = 1);
    ~DxfWriter();
    DxfWriter(const DxfWriter&) = delete;
    DxfWriter& operator=(const DxfWriter&) = delete;

    // Opens a temporary file beside `path`; false (with error()) when it cannot
    // be created or the target may not be replaced (a read-only file, a folder).
    bool open(const std::string& path);
    // Writes to `stream` instead, as the drawing goes (standard output has no
    // file to replace); commit() then only flushes it.
    void open(std::ostream& stream);
    // Flushes, syncs and renames the temporary file onto the target. False
    // (with error(), and no file at the target changed) when anything failed.
    bool commit();
    // Drops the temporary file.
    void abandon();
    // Why open() or commit() failed ("/x/a.dxf: No space left on device").
    const std::string& error() const { return error_; }

    // Group 5 with the next counted handle, in upper-case hexadecimal.
    void handle();
    // Group 5 with a handle of the drawing's fixed part (tables, fixed blocks).
    void handle(unsigned value);
    // The handle the next handle() writes.
    unsigned nextHandle() const { return nextHandle_; }

    // A group with the code right-justified in three columns.
    void group(int code, std::string_view value);
    // A group whose code line is written exactly as given (" 0", "62", "  62").
    void groupText(std::string_view code, std::string_view value);
    // Text written as it stands, with no line break added.
    void raw(std::string_view text) { buf_.append(text); }
    // A real with a fixed number of decimals (%.Nf), independent of the locale.
    void real(int code, double value, int decimals);
    static std::string fixed(double value, int decimals);
    // An integer right-justified in six columns (groups 70 to 78 and similar).
    void int6(int code, int value);
    // Three coordinates as groups base, base+10, base+20.
    void point(int base, const DxfPoint& p, int decimals);

    // The text of a TEXT entity or name: control characters, which would break
    // the line structure, become spaces; other bytes are kept.
    static std::string safeText(std::string_view text);

    // Everything written so far when no file is open (used by tests).
    const std::string& buffer() const { return buf_; }

private:
    void line(std::string_view text);
    bool flush();

    std::string buf_;
    std::unique_ptr<AtomicFile> file_;
    std::ostream* stream_ = nullptr;
    std::string error_;
    unsigned nextHandle_;
};

} // namespace tv
