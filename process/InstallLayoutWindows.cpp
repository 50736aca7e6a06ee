#include "process/InstallLayout.h"

#include "fileio/WideNames.h"

#include <windows.h>

namespace tv {

std::string OwnExecutable(std::string& error)
{
    // Long paths can exceed MAX_PATH; the buffer holds the longest a path may be.
    std::wstring self(32768, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (n == 0 || n >= self.size()) {
        error = n == 0 ? systemErrorText(::GetLastError()) : "the path is too long";
        return {};
    }
    self.resize(n);
    return narrowPath(self);
}

} // namespace tv
