#pragma once
// GIF files for pictures of the view: Qt reads GIF but does not write it; the
// bytes come from the GIF encoder the clips use (export/gif/GifStream).

#include <QByteArray>

class QImage;

namespace tv {

// The picture as the bytes of a single-image GIF with a palette of at most 256
// colours (Qt's quantisation, ordered dithering). Empty when the picture is
// null or could not be encoded.
QByteArray EncodeGif(const QImage& image);

} // namespace tv
