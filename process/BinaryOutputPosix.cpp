#include "process/BinaryOutput.h"

namespace tv {

// POSIX streams never translate line ends.
void UseBinaryStandardOutput() {}

} // namespace tv
