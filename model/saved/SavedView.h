#pragma once
// The text a results file's annotations and view are saved as (the data of its
// saved item in the settings): the view line with the window and camera, the
// captions, the shown symbol kinds and display flags, and the dimensions; the
// writer and the reader of that text, as plain records without any window.

#include "model/dims/Dimension.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The main window's screen rectangle.
struct SavedWindowRect {
    int left = 0, top = 0, bottom = 0, right = 0;
    bool operator==(const SavedWindowRect& o) const
    {
        return left == o.left && top == o.top && bottom == o.bottom && right == o.right;
    }
};

// The camera values the view line holds, in its order.
struct SavedCamera {
    float panUnitsX = 0.0f, panUnitsY = 0.0f;  // pan in model units
    float panX = 0.0f, panY = 0.0f;            // pan in pixels at scale 1
    std::array<double, 3> translation{0.0, 0.0, 0.0};  // minus the centre of rotation
    double extent = 1.0, extentX = 1.0, extentY = 1.0, depthExtent = 200.0;
    double halfSize = 1.0;
    double scale = 1.0;  // written rounded to single precision
    double pixelsPerUnit = 1.0;
    float aspectWidthHeight = 1.0f, aspectHeightWidth = 1.0f;
    int phi = 45, theta = 25;
    int width = 0, height = 0;  // client size in pixels
};

// One caption (text annotation) as saved: its window placement, five lines,
// kind and visibility, and what it points at.
struct SavedCaption {
    int anchorX = 0, anchorY = 0;
    int left = 0, top = 0, bottom = 0, right = 0;
    std::array<std::string, 5> lines;  // UTF-8
    int kind = 0;
    int visible = 1;
    std::array<float, 3> point{0.0f, 0.0f, 0.0f};
    int anchorOffsetX = 0, anchorOffsetY = 0;
    // Written whole: a 16-bit field would lose the owners beyond element 32,767.
    int ownerIndex = -1;
    int type = 0;
    int subKind = 0;
};

// The document's display choices saved with the view.
struct SavedDisplay {
    std::uint16_t shown = 0;  // the shown symbol kinds (bit per kind, tees in bit 15)
    bool intersectionPoints = false;
    bool nodePoints = false;
    bool nodeLabels = false;
    bool internalNodes = false;  // the setting "Show internal nodes"
    bool symbolLabels = false;
    bool symbolNodes = false;
};

struct SavedView {
    SavedWindowRect window;
    SavedCamera camera;
    std::vector<SavedCaption> captions;
    SavedDisplay display;
    std::vector<Dimension> dimensions;
};

// The saved text: one record a line, each ended by a line feed, numbers in the
// C locale ("%f" with six decimals for the camera and the caption points, a
// caption point with more digits where six do not give its float back;
// dimensions with as many digits as give their floats back exactly).
std::string WriteSavedView(const SavedView& view);

// What the reader got from a saved text. The parts come in the text's order
// and reading stops at the first part that cannot be read; the parts before it
// are complete and may be used.
struct SavedViewRead {
    enum class Stop {
        Complete,       // everything read (an older text without dimensions too)
        WindowTooSmall,  // the stored window is under 30 x 15: nothing else is taken
        CameraNotPositive,  // a size, scale or aspect of the camera is not positive
        Damaged,        // the text breaks off or does not follow the format
    };
    Stop stop = Stop::Damaged;
    SavedView view;
    bool windowRead = false;
    bool cameraRead = false;
    std::size_t captionCount = 0;  // the count the view line announced
    bool displayRead = false;
    // The text has a dimension section; view.dimensions holds those read
    // before any damage in it.
    bool dimensionsRead = false;
};
SavedViewRead ReadSavedView(std::string_view text);

// Where the saved view takes the captions from and gives them back.
class SavedCaptionList {
public:
    virtual ~SavedCaptionList() = default;
    // The captions in list order.
    virtual std::vector<SavedCaption> Captions() const = 0;
    // Replaces every caption by these (none: all are removed). The owners of
    // the records still have to be checked against the model.
    virtual void Restore(std::vector<SavedCaption> captions) = 0;
};

// Angles as they come back: phi modulo 360, theta modulo 95, keeping the sign.
int RestoredPhi(int phi);
int RestoredTheta(int theta);

}  // namespace tv
