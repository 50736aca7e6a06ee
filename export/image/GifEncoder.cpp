/*
 * Turns a Qt image into the bytes of a single-image GIF: Qt reduces it to an 8-bit palette, that
 * palette becomes the screen's colours, and GifStream writes the whole stream into memory.
 */
#include "export/image/GifEncoder.h"

#include "export/gif/GifStream.h"

#include <QImage>

namespace tv {

QByteArray EncodeGif(const QImage& image)
{
    if (image.isNull())
        return {};
    // Qt's quantisation with ordered dithering; the GIF itself is written by
    // the program's one GIF encoder.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::OrderedDither | Qt::AutoColor);
    const QList<QRgb> table = indexed.colorTable();
    // A GIF palette holds at most 256 entries, and an empty table would give the indices no
    // colours to name.
    if (table.isEmpty() || table.size() > 256)
        return {};
    std::vector<GifColour> colours;
    colours.reserve(static_cast<std::size_t>(table.size()));
    for (const QRgb rgb : table)
        colours.push_back(GifColour{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                                    static_cast<std::uint8_t>(qBlue(rgb))});
    GifImage picture;
    picture.indices = indexed.constBits();
    picture.width = indexed.width();
    picture.height = indexed.height();
    // Qt pads each row to a 32-bit boundary, so the stride, not the width, steps from one row to
    // the next.
    picture.stride = indexed.bytesPerLine();
    GifStream gif;
    if (!gif.Begin(indexed.width(), indexed.height(), colours, false) || !gif.Add(picture) || !gif.Finish())
        return {};
    const std::vector<std::uint8_t>& bytes = gif.Bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

} // namespace tv
