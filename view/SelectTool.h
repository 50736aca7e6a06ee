#pragma once
// The Select mode: a click toggles the element under the cursor (Shift: its
// branch; Ctrl keeps the rest), a band picks every element inside it. The
// selection is the document's; the view draws it highlighted in every mode.

#include "view/ViewTool.h"

class MainView;

namespace tv {

class SelectTool : public ViewTool {
public:
    explicit SelectTool(MainView& view);

    // The click or the band's end changes the selection and the view reports
    // its statistics.
    bool MouseRelease(int x, int y) override;

private:
    MainView& view;
};

}  // namespace tv
