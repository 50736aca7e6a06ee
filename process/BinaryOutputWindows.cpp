/*
 * Puts standard output and error in binary mode, so newlines pass unchanged.
 */
#include "process/BinaryOutput.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>

namespace tv {

void UseBinaryStandardOutput()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace tv
