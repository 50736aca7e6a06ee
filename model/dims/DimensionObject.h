#pragma once
// What the placing dialog takes from the model for a picked node.

#include "model/dims/Dimension.h"

class Plant;

namespace tv {

// The object of a picked node: the element that ends at the node (the node's own
// element for the first node of the model); false for a node outside the model.
bool DimensionObjectAt(const Plant& model, int node, DimensionObject& out);

} // namespace tv
