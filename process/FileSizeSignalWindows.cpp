#include "process/FileSizeSignal.h"

namespace tv {

// Windows has no file-size signal: a write past a quota fails as a write.
void IgnoreFileSizeSignal() {}

} // namespace tv
