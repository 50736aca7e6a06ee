#pragma once
// Whether a picture file the renderer reports written is there and whole: a
// renderer that exits with 0 is not taken at its word. The batch tool has no
// image library; the file's structure is walked as far as it tells whether
// the file was cut short or is of another format.

#include <string>

namespace tv {

// True when `path` is a regular file in the format its name asks for (.png:
// PNG, .jpg or .jpeg: JPEG) that starts with the format's signature and ends
// where its structure ends (PNG: the chunks from IHDR to IEND, with image
// data between; JPEG: the segments up to a scan of a frame, then the end of
// image marker). Otherwise false with the reason in `why`.
bool pictureFileWhole(const std::string& path, std::string& why);

} // namespace tv
