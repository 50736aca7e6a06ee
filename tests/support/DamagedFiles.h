#pragma once
// Ways to damage a well-formed results file for tests: found by walking the
// section framing, so they follow whatever the writer put where.

#include <cstdint>
#include <cstring>
#include <vector>

namespace tvtest {

// The second entry of the first branch list (the first element after the
// branch start) gets an element type no reader knows: the model build stops
// half way. False when the file has no branch list.
inline bool giveFirstElementAnUnknownType(std::vector<std::uint8_t>& bytes)
{
    std::size_t p = 16;
    while (p + 12 <= bytes.size()) {
        std::int32_t length = 0;
        std::memcpy(&length, bytes.data() + p + 8, 4);
        if (std::memcmp(bytes.data() + p, "BRCH", 4) == 0) {
            // Body: branch count, entry count, branch count + 1 starts, record
            // size, then records whose second int32 is type << 16 | ordinal.
            std::int32_t branches = 0;
            std::memcpy(&branches, bytes.data() + p + 12, 4);
            const std::size_t recordSizeAt = p + 12 + 8 + 4 * (static_cast<std::size_t>(branches) + 1);
            std::int32_t recordSize = 0;
            std::memcpy(&recordSize, bytes.data() + recordSizeAt, 4);
            const std::size_t code = recordSizeAt + 4 + static_cast<std::size_t>(recordSize) + 4;
            if (code + 4 > bytes.size())
                return false;
            const std::int32_t unknown = (13 << 16) | 1;
            std::memcpy(bytes.data() + code, &unknown, 4);
            return true;
        }
        if (length < 0)
            return false;
        p += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

} // namespace tvtest
