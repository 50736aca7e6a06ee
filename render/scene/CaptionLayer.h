#pragma once
// The captions' part of every picture: each visible caption's text image, its
// background, frame and leader, drawn in window pixels after the model, so that
// copies, prints and image files carry them. It keeps the projection of the last
// frame, with which captions are placed and tied to nodes between frames.

#include "model/captions/CaptionGenerator.h"

#include <QColor>
#include <QFont>

class Plant;

namespace tv {

// How captions look: the annotation font and its colours.
struct CaptionStyle {
    QFont font{QStringLiteral("Arial")};
    QColor text{0, 0, 0};
    bool background = false;
    QColor backgroundColour{255, 250, 0, 255};   // its alpha is the background's opacity
};

// The projection of one frame: model point to window pixels (y upward), inside
// the view volume or not.
class FrameProjection : public CaptionProjection {
public:
    // Takes the current OpenGL matrices and viewport.
    void Capture();
    bool Valid() const { return valid; }
    int ViewportHeight() const { return viewport[3]; }
    bool Project(const Vec3& p, double& px, double& py) const override;

private:
    double modelview[16] = {};
    double projection[16] = {};
    int viewport[4] = {0, 0, 0, 0};
    bool valid = false;
};

class CaptionLayer {
public:
    void SetList(CaptionList* l) { list = l; }
    CaptionList* List() const { return list; }
    void SetModel(const Plant* m) { model = m; }
    // A new style drops every text image; they are rendered again when drawn.
    void SetStyle(const CaptionStyle& s);
    const CaptionStyle& Style() const { return style; }
    // Frame, leader and background are drawn only while this is set.
    void SetFramed(bool on) { framed = on; }
    bool Framed() const { return framed; }

    // Whether the caption's owner exists and is shown.
    bool OwnerActive(const Caption& c) const;
    // Renders the caption's text image with the style's font and sizes its box.
    void RenderText(Caption& c) const;

    // Draws every caption of the list over a client area of width x height
    // pixels. The model's matrices must be loaded: each caption first follows
    // the camera with them.
    void Draw(int width, int height);
    // The projection of the last frame drawn.
    const FrameProjection& LastProjection() const { return lastProjection; }

private:
    void DrawCaption(Caption& c, int height);

    CaptionList* list = nullptr;
    const Plant* model = nullptr;
    CaptionStyle style;
    bool framed = true;
    FrameProjection lastProjection;
};

}  // namespace tv
