#pragma once
// The interface that elements and supports share: the model's draw and pick
// passes hold either through it.

class ICapSupportInterface {
public:
    virtual ~ICapSupportInterface() = default;
};
