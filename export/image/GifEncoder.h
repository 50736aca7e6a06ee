#pragma once
// GIF files for pictures of the view: Qt reads GIF but does not write it.

class QImage;
class QString;

namespace tv {

// Writes the picture as a single-image GIF with a palette of at most 256
// colours (Qt's quantisation, ordered dithering). False when the picture is
// null or the file could not be written.
bool WriteGifFile(const QImage& image, const QString& path);

} // namespace tv
