#pragma once
// The captions the caption dialog makes from the model: node labels, captions
// of components (valves, expansion joints, flexible elements and every support
// kind) and of the segments of the category painting; which of them are shown
// for a set of options; and tying a free caption to its nearest node.

#include "model/captions/Caption.h"

#include <array>
#include <cstdint>
#include <vector>

class Plant;
class Element;

namespace tv {

// A component kind a caption can be made for.
struct CaptionComponent {
    int subKind;            // 1..18
    int elementType;        // the element type of kinds 1..3, else -1
    std::uint32_t kindCode; // the support kind code of kinds 4..18, else 0
    int optionBit;          // its bit in the default option word
};
// The 18 kinds in sub-kind order.
const std::array<CaptionComponent, 18>& CaptionComponents();
// The sub-kind of a support kind code, 0 for none.
int CaptionSubKindOfSupport(std::uint32_t kindCode);

// The caption dialog's choices.
struct CaptionOptions {
    bool nodeLabels = false;
    bool internalNodeLabels = false;  // also internal nodes (with the setting "Show internal nodes")
    bool componentIds = false;
    bool userText = false;
    bool markedSegments = false;
    std::array<bool, 19> components{};  // by sub-kind, [0] unused
    bool addNodeNames = false;
    bool addDesignation = false;

    // The options of a bit word (bits: 0 node labels, 1 internal, 2 ids, 3 user
    // text, 22 marked segments, 4..21 the component kinds).
    static CaptionOptions FromWord(std::uint32_t word);
};
// The options a dialog starts with: only "ID of components".
constexpr std::uint32_t kDefaultCaptionOptionWord = 4;

// Where model points appear in the window: (px, py) with py upward from the
// bottom; false when the point lies outside the view volume (px, py are then
// still filled where they can be).
class CaptionProjection {
public:
    virtual ~CaptionProjection() = default;
    virtual bool Project(const Vec3& p, double& px, double& py) const = 0;
};

// The caption's owner exists in the model and is shown (an element enabled, a
// support shown).
bool CaptionOwnerActive(const Plant& model, const Caption& c);

// The point an element caption is tied to: the element's start, for valves and
// expansion joints moved along the element to its middle.
Vec3 ElementCaptionPoint(const Element& e, int subKind);

struct CaptionContext {
    const CaptionProjection* projection = nullptr;
    int clientHeight = 0;
    int language = 1;                 // 1 English, otherwise Russian
    bool showInternalNodes = false;   // the setting
};

// "Apply" of the caption dialog: makes the captions the options ask for that do
// not exist yet (existing ones become visible again; marked-segment captions are
// made anew), then sets every caption's visibility. Nothing without elements.
void ApplyCaptionOptions(const Plant& model, CaptionList& captions, const CaptionOptions& options,
                         const CaptionContext& context);
// Shows and hides the captions by type for the options; a node label under a
// visible component caption is hidden. Every text image is dropped (fonts may change).
void UpdateCaptionVisibility(const Plant& model, CaptionList& captions, const CaptionOptions& options,
                             bool showInternalNodes);

// One run of consecutive shown elements of a painted item.
struct PaintSegment {
    int element = -1;   // the element the caption belongs to
    int item = -1;      // 0-based item of the painting category
    Vec3 point;         // about the middle of the run's axial length
};
// The segments of the painting category, in element order; none without a painting.
std::vector<PaintSegment> PaintingSegments(const Plant& model);

// Ties a free caption to the enabled node nearest its anchor among the nodes
// inside the view volume (branch starts only: element 0 and every element after
// a branch-end point). False (and no owner) when there is none.
bool AttachToNearestNode(Caption& c, const Plant& model, const CaptionProjection& projection, int clientHeight,
                         bool branchStartsOnly);

}  // namespace tv

namespace tv {

// A caption read back from storage gets its owner again: a support caption the
// support at its owner index, the other generated and user captions the element
// at its owner index, when that object still stands at the caption's point.
// False when the caption must go (all lines empty, or the owner is gone or moved).
bool ReattachCaptionOwner(const Plant& model, Caption& c);

}  // namespace tv
