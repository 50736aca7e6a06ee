#pragma once
// The dimension mode: two clicks on nodes place a dimension between them (the
// dimension dialog asks how), the dimension under the cursor is highlighted, a
// drag on it moves its leader, and a double-click opens its parameters.

#include "view/ViewTool.h"

#include <functional>

class MainView;
class DimensionParamDialog;
class DimsDialog;

namespace tv {

class DimensionTool : public ViewTool {
public:
    explicit DimensionTool(MainView& view);

    // The node remembered by the first click, -1 for none.
    int FirstNode() const { return firstNode; }

    // How the dimension dialogs run: exec() unless a test puts its own runner in.
    void SetDimsRunner(std::function<int(DimsDialog&)> r) { dimsRunner = std::move(r); }
    void SetParamRunner(std::function<int(DimensionParamDialog&)> r) { paramRunner = std::move(r); }

    void Activate() override;
    void Deactivate() override;
    bool MousePress(int x, int y) override;
    bool MouseMove(int x, int y, bool buttonHeld) override;
    bool MouseRelease(int x, int y) override;
    bool DoubleClick(int x, int y) override;

private:
    bool Active() const;
    void Reset();
    void Hover(int x, int y);
    void Drag(int y);
    void Click(int x, int y);
    void Place(int first, int second);

    MainView& view;
    int firstNode = -1;
    int dragged = -1;
    int dragStartY = 0;
    bool dragMoved = false;
    std::function<int(DimsDialog&)> dimsRunner;
    std::function<int(DimensionParamDialog&)> paramRunner;
};

}  // namespace tv
