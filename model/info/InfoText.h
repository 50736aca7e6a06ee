#pragma once
// The texts of the information window: a node (its coordinates, displacements,
// break text and the supports standing on it), an element (end nodes, kind,
// category values, stresses) and the distance of two nodes. Nodes are element
// positions: node i is the start point of element i. Every text is UTF-8 with
// CR LF line breaks; language 1 is English, any other value Russian.

#include <array>
#include <cstdint>
#include <string>

class Plant;

namespace tv {

// What the window shows; the numbers are the window's kinds.
enum InfoKind : int { InfoNode = 0, InfoElement = 1, InfoDistance = 2 };

// Node `node`. chosenBreak is the chosen high-energy line break (-1 for none).
// Empty for a node that is not in the model.
std::string NodeInfoText(const Plant& model, std::int32_t node, int language, std::int32_t chosenBreak);
// The element from node `start` to node `end` (the element at `start` and the
// next position). Empty when either node is not in the model.
std::string ElementInfoText(const Plant& model, std::int32_t start, std::int32_t end, int language);
// The distance of two nodes, in the order they were clicked. Empty when either
// node is not in the model.
std::string DistanceInfoText(const Plant& model, std::int32_t firstClicked, std::int32_t secondClicked,
                             int language);
// The text of a window of `kind` built with its first and second object: kind 0
// the node (first), kind 1 the start and end node, kind 2 the second and the
// first clicked node. The node text names the marks of `chosenBreak` (-1 none).
std::string InformationText(int kind, const Plant& model, std::int32_t first, std::int32_t second,
                            int language, std::int32_t chosenBreak);

// The node's label as UTF-8 without its trailing spaces; empty for no node.
std::string NodeLabelText(const Plant& model, std::int32_t node);
// The node's coordinates plus the model's coordinate offset; false for no node.
bool ShownNodePosition(const Plant& model, std::int32_t node, std::array<double, 3>& out);

} // namespace tv
