#pragma once
// The supports and loads attached to the model's nodes.

class CSupportsBaseModel {
protected:
    void ClearSupports() {}
};
