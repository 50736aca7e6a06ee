#pragma once
// A write past the file-size limit (`ulimit -f`) raises SIGXFSZ, whose default
// ends the program on the spot: half a drawing, clip or picture and its
// temporary file are left behind and nothing is said. Ignored, the write fails
// with EFBIG instead ("File too large"), which the writers report and clean up
// after like any other failed write.

namespace tv {

// Called first in main, before anything is written.
void IgnoreFileSizeSignal();

} // namespace tv
