#include "export/image/GifEncoder.h"

#include <QImage>

#include <gif_lib.h>

#include <vector>

namespace tv {

namespace {

int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// The smallest power of two that holds the palette, as giflib asks.
int PaletteSize(int colours)
{
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

} // namespace

QByteArray EncodeGif(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::OrderedDither | Qt::AutoColor);
    const QList<QRgb> table = indexed.colorTable();
    if (table.isEmpty() || table.size() > 256)
        return {};

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToDevice, &error);
    if (!gif)
        return {};

    const int size = PaletteSize(static_cast<int>(table.size()));
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (int i = 0; i < table.size(); ++i)
        colours[static_cast<std::size_t>(i)] = GifColorType{static_cast<GifByteType>(qRed(table[i])),
                                                            static_cast<GifByteType>(qGreen(table[i])),
                                                            static_cast<GifByteType>(qBlue(table[i]))};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    bool ok = map != nullptr;
    ok = ok && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), GifBitSize(size), 0, map) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        std::copy(line, line + indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    if (map)
        GifFreeMapObject(map);
    return ok ? bytes : QByteArray();
}

} // namespace tv
