/*
 * Wraps giflib's encoder, whose output callback sends each block either to an AtomicFile or to the
 * in-memory byte vector. Calls go in the order Begin (screen descriptor, global palette, optional
 * loop extension), then Add once per frame, then Finish, which writes the trailer. The first
 * failure's reason is stored in error and its code in errorCode, and later steps return false.
 * dropping makes the callback swallow bytes, so a failed or destroyed stream closes without
 * writing more. writeFailed marks a write the file refused, so the system's reason is reported.
 */
#include "export/gif/GifStream.h"

#include "fileio/AtomicFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace tv {

namespace {

// A giflib colour map of the colours, padded with black to the power of two
// giflib asks for; null for more than 256 colours.
ColorMapObject* MakeMap(const std::vector<GifColour>& colours)
{
    // Empty palettes get a null map too.
    if (colours.empty() || colours.size() > 256)
        return nullptr;
    // The map size is the smallest power of two, at least 2, that holds the colours: 1 colour
    // gives 2, 3 give 4, and 200 give 256.
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        entries[i] = GifColorType{colours[i].red, colours[i].green, colours[i].blue};
    return GifMakeMapObject(size, entries.data());
}

// Frees a colour map through giflib; Map owns the maps built here.
struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using Map = std::unique_ptr<ColorMapObject, MapDeleter>;

} // namespace

// The default stream has no file, so the GIF is collected in bytes.
GifStream::GifStream() = default;

// The target file must outlive the stream.
GifStream::GifStream(AtomicFile& target) : file(&target) {}

GifStream::~GifStream()
{
    // Closing here writes no trailer bytes and records no error.
    dropping = true;
    Close();
}

int GifStream::Output(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the `this` that Begin passed to EGifOpen.
    auto* self = static_cast<GifStream*>(gif->UserData);
    if (self->dropping)
        return length;
    if (self->writeFailed || length < 0)
        return 0;
    if (self->file) {
        if (!self->file->write(data, static_cast<std::size_t>(length))) {
            self->writeFailed = true;
            return 0;
        }
        return length;
    }
    try {
        self->bytes.insert(self->bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported to giflib as a failed write.
        return 0;
    }
    return length;
}

bool GifStream::Fail(const std::string& why)
{
    // Only the first reason is kept; later failures just return false.
    if (error.empty())
        error = why;
    return false;
}

bool GifStream::Fail(int code)
{
    if (!errorCode)
        errorCode = code;
    // A write that the file refused: the system's reason ("No space left on
    // device"), not giflib's.
    if (writeFailed && file)
        return Fail(file->error());
    const char* text = GifErrorString(code);
    // For a code that GifErrorString does not know, the text reads "GIF: error " followed by the
    // number.
    return Fail(std::string("GIF: ") + (text ? text : "error " + std::to_string(code)));
}

bool GifStream::Begin(int width, int height, const std::vector<GifColour>& palette, bool loop)
{
    // Begin succeeds at most once per stream and is refused after any earlier failure.
    if (gif || !error.empty())
        return Fail("GIF: the stream was already begun");
    // GIF stores picture sizes in 16 bits.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        return Fail("GIF: the picture size is out of range");
    Map map;
    // Without a global palette, every Add must bring its own palette (see the check further
    // below).
    if (!palette.empty()) {
        map.reset(MakeMap(palette));
        if (!map)
            return Fail("GIF: more than 256 colours");
    }
    int code = 0;
    gif = EGifOpen(this, &GifStream::Output, &code);
    if (!gif)
        return Fail(code);
    // Every clip has extensions; a still picture is written as the same version.
    EGifSetGifVersion(gif, true);
    // Colour resolution 8 and background colour index 0.
    if (EGifPutScreenDesc(gif, width, height, 8, 0, map.get()) != GIF_OK)
        return Fail(gif->Error);
    if (loop) {
        // NETSCAPE2.0: sub-block 1, repeat count 0 (for ever).
        const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        const GifByteType repeat[] = {1, 0, 0};
        if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
            EGifPutExtensionBlock(gif, sizeof application, application) != GIF_OK ||
            EGifPutExtensionBlock(gif, sizeof repeat, repeat) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK)
            return Fail(gif->Error);
    }
    return true;
}

bool GifStream::Add(const GifImage& image)
{
    if (!gif)
        return Fail("GIF: the stream is not open");
    // After any failure, Add writes nothing more.
    if (!error.empty())
        return false;
    // Example: in a picture 100 wide, an image at left 90 with width 20 would end at 110 and is
    // rejected.
    if (!image.indices || image.width <= 0 || image.height <= 0 || image.left < 0 || image.top < 0 ||
        image.left + image.width > gif->SWidth || image.top + image.height > gif->SHeight)
        return Fail("GIF: the image does not lie within the picture");
    Map map;
    if (!image.palette.empty()) {
        map.reset(MakeMap(image.palette));
        if (!map)
            return Fail("GIF: more than 256 colours");
    } else if (!gif->SColorMap) {
        return Fail(E_GIF_ERR_NO_COLOR_MAP);
    }
    // The count is that of the padded map: a 3-colour palette gives 4, so transparent index 3
    // still passes.
    const int colours = map ? map->ColorCount : gif->SColorMap->ColorCount;
    if (image.control) {
        if (image.transparent >= colours)
            return Fail("GIF: the transparent index is not in the palette");
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.UserInputFlag = false;
        // The delay is clamped to the 16-bit field, counted in hundredths of a second.
        gcb.DelayTime = std::clamp(image.delay, 0, 0xFFFF);
        // A negative transparent index means no transparency.
        gcb.TransparentColor = image.transparent < 0 ? NO_TRANSPARENT_COLOR : image.transparent;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&gcb, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK)
            return Fail(gif->Error);
    }
    // false: the image is not interlaced.
    if (EGifPutImageDesc(gif, image.left, image.top, image.width, image.height, false, map.get()) != GIF_OK)
        return Fail(gif->Error);
    // giflib masks the indices it is given in place: each row goes through a copy.
    const std::ptrdiff_t stride = image.stride ? image.stride : image.width;
    // row is a member, so its storage is reused across frames.
    row.resize(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* line = image.indices + stride * y;
        std::copy(line, line + image.width, row.begin());
        if (EGifPutLine(gif, row.data(), image.width) != GIF_OK)
            return Fail(gif->Error);
    }
    return true;
}

bool GifStream::Finish()
{
    if (!gif)
        return Fail("GIF: the stream is not open");
    if (!error.empty()) {
        // No trailer after a failed step: the file is to be dropped anyway.
        dropping = true;
        Close();
        return false;
    }
    // Close writes the trailer, and a failure there is recorded through Fail(code).
    Close();
    // A refused trailer write is reported with the file's own reason.
    if (writeFailed)
        return Fail(E_GIF_ERR_WRITE_FAILED);
    return error.empty();
}

void GifStream::Close()
{
    if (!gif)
        return;
    // The trailer goes out here (or is dropped); giflib frees the stream in any case.
    int code = 0;
    const bool closed = EGifCloseFile(gif, &code) == GIF_OK;
    // The handle is cleared even when closing fails, so Close never runs twice on it.
    gif = nullptr;
    // While dropping, a failed close is not recorded.
    if (!closed && !dropping)
        Fail(code);
}

} // namespace tv
