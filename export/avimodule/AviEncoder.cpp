// The program's video module: AVI clips with one video stream in Microsoft
// Video 1 (every frame a key frame), written through the platform's video
// libraries into a temporary file that takes the target's name only when the
// clip is complete. The program loads this module when it opens its first
// clip (through AviAnimationWriter), so that starting the program does not load the
// video libraries and the hundred libraries they bring.

#include "export/animation/AnimationWriter.h"

#include "fileio/AtomicFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <cerrno>
#include <memory>

namespace tv {

class AviEncoder final : public AnimationWriter {
public:
    AviEncoder();
    ~AviEncoder() override;

    // The frame size is rounded down to multiples of 4 (the encoder works on
    // 4 x 4 blocks).
    bool Open(const std::string& path, int width, int height, int framesPerSecond) override;
    bool AddFrame(const FrameView& frame) override;
    bool Finish() override;
    void Abort() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

namespace {

std::string AvError(const char* what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

// The muxer writes through these into the AtomicFile's stream; the AVI index
// and the header sizes are written by seeking back at the end.
// The callback's buffer became const in libavformat 61.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
using PacketBytes = const std::uint8_t*;
#else
using PacketBytes = std::uint8_t*;
#endif

// A failure is handed on with the system's reason ("No space left on
// device"), which the muxer keeps and returns from the next call.
int FileError(const AtomicFile& file) { return AVERROR(file.errorNumber() ? file.errorNumber() : EIO); }

int WritePacket(void* opaque, PacketBytes buffer, int size)
{
    auto* file = static_cast<AtomicFile*>(opaque);
    return file->write(buffer, static_cast<std::size_t>(size)) ? size : FileError(*file);
}

std::int64_t Seek(void* opaque, std::int64_t offset, int whence)
{
    auto* file = static_cast<AtomicFile*>(opaque);
    const std::int64_t position =
        whence & AVSEEK_SIZE ? file->size() : file->seek(offset, whence & ~AVSEEK_FORCE);
    return position < 0 ? FileError(*file) : position;
}

} // namespace

struct AviEncoder::Impl {
    std::unique_ptr<AtomicFile> file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;

    void Release()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) {
                av_freep(&format->pb->buffer);
                avio_context_free(&format->pb);
            }
            avformat_free_context(format);
            format = nullptr;
        }
        stream = nullptr;
        headerWritten = false;
    }

    // Sends one frame (null: the end) and writes what the encoder gives back.
    int Encode(AVFrame* input)
    {
        int result = avcodec_send_frame(codec, input);
        if (result < 0)
            return result;
        while (true) {
            result = avcodec_receive_packet(codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return 0;
            if (result < 0)
                return result;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            result = av_interleaved_write_frame(format, packet);
            if (result < 0)
                return result;
        }
    }
};

AviEncoder::AviEncoder() : impl(std::make_unique<Impl>()) {}

AviEncoder::~AviEncoder() { Abort(); }

bool AviEncoder::Open(const std::string& path, int w, int h, int framesPerSecond)
{
    Abort();
    error.clear();
    frames = 0;
    width = w / 4 * 4;
    height = h / 4 * 4;
    if (width <= 0 || height <= 0 || framesPerSecond <= 0) {
        error = "AVI Stream creation failed. Check Bitmap info.";
        return false;
    }
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MSVIDEO1);
    if (!encoder) {
        error = "AVI Compressed Stream creation failed. A suitable compressor cannot be found.";
        return false;
    }
    Impl& d = *impl;
    d.file = std::make_unique<AtomicFile>(path);
    if (!d.file->open()) {
        error = "AVI Engine failed to initialize. Check filename " + path + ". " + d.file->error();
        d.file.reset();
        return false;
    }
    auto fail = [this, &d](const std::string& text) {
        error = text;
        d.Release();
        d.file->discard();
        d.file.reset();
        return false;
    };
    int result = avformat_alloc_output_context2(&d.format, nullptr, "avi", nullptr);
    if (result < 0 || !d.format)
        return fail(AvError("AVI Engine failed to initialize", result));
    constexpr int kBufferSize = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    d.format->pb = avio_alloc_context(buffer, kBufferSize, 1, d.file.get(), nullptr, WritePacket, Seek);
    if (!d.format->pb) {
        av_free(buffer);
        return fail("AVI Engine failed to initialize: no memory");
    }
    d.format->pb->seekable = AVIO_SEEKABLE_NORMAL;

    d.stream = avformat_new_stream(d.format, nullptr);
    d.codec = avcodec_alloc_context3(encoder);
    d.frame = av_frame_alloc();
    d.packet = av_packet_alloc();
    if (!d.stream || !d.codec || !d.frame || !d.packet)
        return fail("AVI Stream creation failed: no memory");
    d.codec->width = width;
    d.codec->height = height;
    d.codec->time_base = AVRational{1, framesPerSecond};
    d.codec->framerate = AVRational{framesPerSecond, 1};
    d.codec->pix_fmt = AV_PIX_FMT_RGB555LE;
    // Every frame a key frame, so that a player can start anywhere.
    d.codec->gop_size = 1;
    d.codec->keyint_min = 1;
    if (d.format->oformat->flags & AVFMT_GLOBALHEADER)
        d.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    result = avcodec_open2(d.codec, encoder, nullptr);
    if (result < 0)
        return fail(AvError("AVI Compressed Stream creation failed", result));
    result = avcodec_parameters_from_context(d.stream->codecpar, d.codec);
    if (result < 0)
        return fail(AvError("AVI Compressed Stream format setting failed", result));
    d.stream->time_base = d.codec->time_base;
    d.stream->avg_frame_rate = d.codec->framerate;

    d.frame->format = d.codec->pix_fmt;
    d.frame->width = width;
    d.frame->height = height;
    result = av_frame_get_buffer(d.frame, 0);
    if (result < 0)
        return fail(AvError("AVI Stream creation failed", result));
    result = avformat_write_header(d.format, nullptr);
    if (result < 0)
        return fail(AvError("AVI Stream creation failed", result));
    d.headerWritten = true;
    return true;
}

bool AviEncoder::AddFrame(const FrameView& input)
{
    Impl& d = *impl;
    if (!d.headerWritten) {
        error = "file not open";
        return false;
    }
    if (!input.pixels || input.width < width || input.height < height) {
        error = "frame smaller than the clip";
        return false;
    }
    int result = av_frame_make_writable(d.frame);
    if (result < 0) {
        error = AvError("AVI frame", result);
        return false;
    }
    // 24-bit colour to the encoder's 5 bits a channel (x1r5g5b5, little-endian).
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = input.Row(y);
        std::uint8_t* out = d.frame->data[0] + static_cast<std::ptrdiff_t>(d.frame->linesize[0]) * y;
        for (int x = 0; x < width; ++x, p += 4, out += 2) {
            const unsigned v = ((p[2] >> 3u) << 10u) | ((p[1] >> 3u) << 5u) | (p[0] >> 3u);
            out[0] = static_cast<std::uint8_t>(v & 0xFF);
            out[1] = static_cast<std::uint8_t>(v >> 8);
        }
    }
    d.frame->pts = frames;
    d.frame->pict_type = AV_PICTURE_TYPE_I;
    d.frame->key_frame = 1;
    result = d.Encode(d.frame);
    if (result < 0) {
        error = AvError("AVI frame write failed", result);
        return false;
    }
    ++frames;
    return true;
}

bool AviEncoder::Finish()
{
    Impl& d = *impl;
    if (!d.headerWritten || !d.file) {
        error = "file not open";
        return false;
    }
    int result = d.Encode(nullptr);
    if (result >= 0)
        result = av_write_trailer(d.format);
    if (result >= 0) {
        avio_flush(d.format->pb);
        if (d.format->pb->error < 0)
            result = d.format->pb->error;
    }
    d.headerWritten = false;
    bool ok = result >= 0;
    if (!ok)
        error = AvError("AVI file write failed", result);
    d.Release();
    if (ok && !d.file->commit()) {
        error = d.file->error();
        ok = false;
    }
    d.file.reset();
    return ok;
}

void AviEncoder::Abort()
{
    Impl& d = *impl;
    d.Release();
    if (d.file)
        d.file->discard();
    d.file.reset();
}

} // namespace tv

// The module's one entry point: a new writer, owned by the caller.
extern "C" __attribute__((visibility("default"))) tv::AnimationWriter* tarvexv_avi_writer_new()
{
    return new tv::AviEncoder;
}
