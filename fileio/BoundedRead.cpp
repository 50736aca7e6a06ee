#include "fileio/BoundedRead.h"

#include "fileio/ReadableFile.h"

#include <algorithm>

namespace tv {

BoundedRead readFileBounded(const std::string& path, std::size_t cap, bool ownFileOnly)
{
    BoundedRead result;
    ReadableFile in(path);
    switch (in.outcome()) {
    case ReadableFile::Opened: break;
    case ReadableFile::Missing: result.outcome = BoundedRead::Missing; result.error = in.error(); return result;
    case ReadableFile::Folder:
    case ReadableFile::NotRegular: result.outcome = BoundedRead::NotRegular; return result;
    case ReadableFile::Failed: result.outcome = BoundedRead::Failed; result.error = in.error(); return result;
    }
    if (ownFileOnly && !in.ownedByUser()) {
        result.outcome = BoundedRead::NotOwn;
        return result;
    }
    // The size is only a hint (the file may change while it is read): the
    // reading itself stops at the cap, and one byte more tells whether
    // anything was left.
    result.bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(in.sizeHint(), cap)) + 1);
    char buffer[65536];
    for (;;) {
        const std::size_t room = cap + 1 - result.bytes.size();
        const std::int64_t n = in.read(buffer, std::min(sizeof buffer, room));
        if (n < 0) {
            result.outcome = BoundedRead::Failed;
            result.error = in.error();
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
        if (result.bytes.size() > cap)
            break;
    }
    result.outcome = BoundedRead::Read;
    result.cut = result.bytes.size() > cap;
    if (result.cut)
        result.bytes.resize(cap);
    return result;
}

} // namespace tv
