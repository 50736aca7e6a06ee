#include "export/image/GifEncoder.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <gif_lib.h>

#include <vector>

namespace tv {

namespace {

int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* file = static_cast<QSaveFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(bytes), length));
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

bool WriteGifFile(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::OrderedDither | Qt::AutoColor);
    const QList<QRgb> table = indexed.colorTable();
    if (table.isEmpty() || table.size() > 256)
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, WriteToDevice, &error);
    if (!gif)
        return false;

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
    return ok && file.commit();
}

} // namespace tv
