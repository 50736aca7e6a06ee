/*
 * Reports protection from the read-only attribute alone; folders and paths whose attributes cannot
 * be read count as unprotected.
 */
#include "fileio/FileAccess.h"

#include "fileio/WideNames.h"

#include <windows.h>

namespace tv {

bool isWriteProtected(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY);
}

} // namespace tv
