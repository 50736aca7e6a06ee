#include "tests/support/TestFiles.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace tvtest {

TempFile::TempFile(const std::vector<std::uint8_t>& bytes, const std::string& suffix)
{
    const char* dir = std::getenv("TMPDIR");
    std::string tmpl = std::string(dir && *dir ? dir : "/tmp") + "/tarvexv-test-XXXXXX" + suffix;
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = mkstemps(buf.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        throw std::runtime_error("cannot create a temporary file");
    path_ = buf.data();
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

TempFile::~TempFile() { std::remove(path_.c_str()); }

std::vector<std::uint8_t> readFileBytes(const std::string& path)
{
    const tv::BinFile file = tv::BinFile::open(path);
    return {file.data(), file.data() + file.length()};
}

} // namespace tvtest
