#pragma once
// A mode of the main view as an object of its own: while its mode is active it
// receives the view's mouse and key input and draws over the finished picture.
// The view forwards to the active tool and keeps none of the mode's state.

namespace tv {

class ViewTool {
public:
    virtual ~ViewTool() = default;

    // The tool's mode became active, or another mode replaced it.
    virtual void Activate() {}
    virtual void Deactivate() {}

    // Input in window pixels, y downwards. Each returns true when the tool used
    // the event, and the view then skips its own handling (turning, panning).
    virtual bool MousePress(int x, int y) { (void)x; (void)y; return false; }
    virtual bool MouseMove(int x, int y, bool buttonHeld) { (void)x; (void)y; (void)buttonHeld; return false; }
    virtual bool MouseRelease(int x, int y) { (void)x; (void)y; return false; }
    virtual bool DoubleClick(int x, int y) { (void)x; (void)y; return false; }
    virtual bool KeyPress(int key, bool ctrl, bool shift, bool alt)
    {
        (void)key; (void)ctrl; (void)shift; (void)alt;
        return false;
    }

    // Draws over the picture with the view's context current: the model's
    // projection is still loaded, so the tool may project model points itself.
    virtual void DrawOverlay() {}
};

}  // namespace tv
