#pragma once
// The interface the element family shares with the support family: both are
// objects the drawing pass and the picking walk through one base pointer.

class ICapSupportInterface {
public:
    virtual ~ICapSupportInterface() = default;
};
