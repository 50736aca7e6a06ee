#pragma once
// Writing GIF files, still or animated, with giflib: the one GIF encoder of
// the program (pictures of the view and animated clips). No Qt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct GifFileType;

namespace tv {

class AtomicFile;

struct GifColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const GifColour& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

// One image of the stream: palette indices, rows from the top.
struct GifImage {
    const std::uint8_t* indices = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    std::ptrdiff_t stride = 0;   // bytes from one row to the next; 0: the width
    // The image's own colours (at most 256); empty: the screen's.
    std::vector<GifColour> palette;
    // A graphic control extension before the image (clips): shown for `delay`
    // hundredths of a second, index `transparent` (or none: -1) lets the
    // picture before show through, and the image stays when the next comes.
    bool control = false;
    int delay = 0;
    int transparent = -1;
};

class GifStream {
public:
    // The bytes are kept in memory: Bytes().
    GifStream();
    // The bytes go to the file, which must be open; the caller commits it.
    explicit GifStream(AtomicFile& file);
    // A stream not finished is dropped (with nothing more written).
    ~GifStream();
    GifStream(const GifStream&) = delete;
    GifStream& operator=(const GifStream&) = delete;

    // The header and the logical screen with its colours (empty: none); with
    // `loop` the application extension that repeats the images for ever.
    bool Begin(int width, int height, const std::vector<GifColour>& palette, bool loop);
    bool Add(const GifImage& image);
    // The trailer; the stream is closed whatever the outcome.
    bool Finish();

    // Why the first failing step failed: the file's own reason (as the system
    // gave it) for a failed write, else giflib's error text.
    const std::string& Error() const { return error; }
    // giflib's code of that failure (E_GIF_ERR_...); 0 for none.
    int ErrorCode() const { return errorCode; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

private:
    static int Output(GifFileType* gif, const std::uint8_t* data, int length);
    bool Fail(int code);
    bool Fail(const std::string& why);
    void Close();

    AtomicFile* file = nullptr;
    GifFileType* gif = nullptr;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> row;
    std::string error;
    int errorCode = 0;
    bool writeFailed = false;
    bool dropping = false;
};

} // namespace tv
