#pragma once
// The element side of the model: the element list and what is derived from it.

#include <cstdint>

class CElementBaseModel {
public:
    std::int32_t ElementCount() const { return elementCount; }

protected:
    void ClearElements() { elementCount = 0; }

    std::int32_t elementCount = 0;
};
