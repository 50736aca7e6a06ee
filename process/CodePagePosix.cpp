/*
 * Builds the table by running each byte on its own through an iconv converter from the named code
 * page to UTF-8; a byte the converter rejects, or turns into no output, becomes "?".
 */
#include "process/CodePage.h"

#include <iconv.h>

namespace tv {

bool codePageTable(const std::string& name, std::array<std::string, 256>& table)
{
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    for (int b = 0; b < 256; ++b) {
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* inp = in;
        char* outp = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        // Resets the converter's shift state so that one byte's conversion cannot affect the next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || outp == out)
            table[b] = "?";
        else
            table[b].assign(out, static_cast<std::size_t>(outp - out));
    }
    iconv_close(cd);
    return true;
}

} // namespace tv
