#include "fileio/ReadableFile.h"

#include "fileio/WideNames.h"

#include <windows.h>

namespace tv {

namespace {

HANDLE handleOf(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

} // namespace

ReadableFile::ReadableFile(const std::string& path)
{
    // Shared so that the analysis program may rewrite the file meanwhile;
    // backup semantics let a folder open, so that it can be named as one.
    const HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        outcome_ = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? Missing : Failed;
        error_ = systemErrorText(code);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    if (GetFileType(h) != FILE_TYPE_DISK) {
        outcome_ = NotRegular;
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) {
        error_ = systemErrorText(GetLastError());
        return;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        outcome_ = Folder;
        return;
    }
    size_ = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    own_ = true;
    outcome_ = Opened;
}

ReadableFile::~ReadableFile()
{
    if (handle_ != -1)
        CloseHandle(handleOf(handle_));
}

std::int64_t ReadableFile::read(void* dst, std::size_t n)
{
    if (outcome_ != Opened)
        return -1;
    // One call reads at most what a DWORD counts.
    const DWORD chunk = static_cast<DWORD>(n < 0x40000000u ? n : 0x40000000u);
    DWORD got = 0;
    if (!ReadFile(handleOf(handle_), dst, chunk, &got, nullptr)) {
        error_ = systemErrorText(GetLastError());
        return -1;
    }
    return got;
}

} // namespace tv
