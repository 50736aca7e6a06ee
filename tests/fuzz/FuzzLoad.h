#pragma once
// What the fuzzer and the regression test do with one input.

#include "model/CModel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tvtest {

inline void loadArbitraryBytes(const std::uint8_t* data, std::size_t size)
{
    CModel model;
    tv::BinFile file(std::vector<std::uint8_t>(data, data + size));
    model.Load(file);
}

} // namespace tvtest
