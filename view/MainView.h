#pragma once
// The program's main view: the display modes, blinking, the frozen picture
// under modal dialogs, off-screen drawing and the copy to the clipboard, and
// the interaction modes. Each frame is drawn by the frame renderer.

#include "view/GLViewWidget.h"
#include "render/scene/CaptionLayer.h"
#include "render/scene/DimensionLayer.h"
#include "display/DisplayState.h"
#include "render/scene/SceneLayers.h"

#include <QImage>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tv {
class DimensionTool;
class InfoTool;
class SavedCaptionList;
class SelectTool;
class SymbolScaleTool;
class ViewTool;
struct SavedWindowRect;
}

class Document;
class FindDialog;

class MainView : public GLViewWidget {
    Q_OBJECT
public:
    explicit MainView(Document* doc, QWidget* parent = nullptr);
    ~MainView() override;

    // The owner of the layers' content; the view does not own it. Null draws no model.
    void SetLayers(tv::SceneLayers* layers);
    // The object behind the active mode when the mode is not the view's own
    // (null for none). The view forwards its input and overlay to it while it
    // is set and never owns it; setting another one deactivates the old one.
    void SetTool(tv::ViewTool* tool);
    tv::ViewTool* Tool() const { return tool; }
    tv::SceneLayers* Layers() const { return layers; }

    // --- interaction modes --------------------------------------------------
    // Ends text placement, the previous mode's tool and its picks, and enters
    // `mode`: one of the camera, information, distance, dimension and text
    // modes of tv::ViewMode. The picking modes get their tool, and the
    // dimension mode shows the dimensions.
    void SetInteractionMode(int mode);
    // The element mode that shows the local axes of the clicked elements.
    void EnterLocalAxisMode();
    bool LocalAxisMode() const;
    // Text placement; `ctrl`: Ctrl was held (the frame opens no dialog).
    void EnterTextMode(bool ctrl);
    // The Select mode takes over from the current tool without ending its picks.
    void EnterSelectMode();
    // On: the symbol scale mode; off: back to rotating.
    void SetSymbolScaleMode(bool on);

    // A model with at least one element is loaded.
    bool ModelLoaded() const;
    // False while a large plant just loaded is shown as its line model, before
    // its first solid frame.
    bool PictureComplete() const { return !lineModelFirst; }
    // A plant of this many elements shows its line model at once after a load;
    // the solid picture, which takes about a second to make at 100,000
    // elements, follows on the next turn of the event loop. Smaller plants get
    // their solid picture in a few tenths of a second, sooner without the line
    // frame before it.
    static constexpr int kLineModelFirstElements = 40000;
    // The document shown; null in tests that draw layers alone.
    Document* ShownDocument() const { return doc; }

    // --- messages from the document ----------------------------------------
    // A new model: fit the camera and reset the view.
    void OnModelLoaded();
    // Results of another load case: reset the view, keep the camera.
    void OnResultsLoaded();
    // A failed load emptied the model: forget the marks and blinking of the old
    // one and repaint; the camera stays.
    void OnModelEmptied();
    // Ends a running view operation (animation) before the document changes the results.
    void CancelOperation();
    // A new HELB case: the running HELB blink starts over.
    void RestartHelbBlink();
    // An animation timer of the result displays runs (its owner says so): node
    // points and labels are skipped and the undeformed model follows the
    // animation settings.
    void SetAnimationRunning(bool running) { animationRunning = running; }
    bool AnimationRunning() const { return animationRunning; }

    // --- display state ------------------------------------------------------
    int DrawStyle() const { return drawStyle; }
    void SetDrawStyle(int style);
    bool FlatShading() const { return GLState().Flat(); }
    void SetFlatShading(bool flat);
    // The pipe ends are closed (the settings keep the choice).
    bool Caps() const { return settings.caps; }
    void SetCaps(bool caps);
    // Node labels and node points; hidden while rotating counts as not shown.
    bool LabelsShown() const { return Display().labelsValue >= 0; }
    void ShowLabels(bool shown);
    bool PointsShown() const { return Display().pointsValue >= 0; }
    void ShowPoints(bool shown);
    // Blinking of the valves, and of the faulty supports or the chosen HELB case.
    void ToggleValveBlink();
    void ToggleSupportBlink();
    float SymbolPixelScale() const { return frame.SymbolPixelScale(); }
    tv::DisplayState& Display();
    const tv::DisplayState& Display() const;
    void SetSettings(const tv::ViewSettings& s) override;
    // The status bar's scale: pixels per model unit, 1.0 without a model.
    double StatusScale() const;
    bool BlinkTimerRunning() const { return blinkTimer.isActive(); }
    int UserCentreNode() const { return userCentreNode; }
    // The hovered and the first picked object of the picking modes (-1 for none);
    // the frame marks them with a green sphere. A mode command or a load that
    // empties the model clears them.
    void SetHoveredObject(int index) { hoveredObject = index; }
    void SetPickedObject(int index) { pickedObject = index; }
    int HoveredObject() const { return hoveredObject; }
    int PickedObject() const { return pickedObject; }
    // The rubber band's corners of the last drag, for the modes that pick with it.
    using GLViewWidget::BandStart;
    using GLViewWidget::BandEnd;

    // --- pictures -----------------------------------------------------------
    // Draws one frame of the given size off screen; a null image when there is no
    // drawing target. white: the background is white (as for the clipboard).
    QImage RenderImage(QSize size, bool white);
    // Drawing without the widget's own context (the view need not be shown): the
    // caller makes a compatibility context of its own current, sets it up once
    // as the widget's start does, and draws frames into a framebuffer of the
    // frame's size it has bound. RenderInCurrentContext draws as RenderImage does
    // and reads the frame back.
    void InitCurrentContext();
    QImage RenderInCurrentContext(QSize size, bool white);
    // The picture the clipboard or an image file gets: the capture region (or the
    // whole client area), its width rounded down to a multiple of 4, on white
    // (the clipboard) or on the view's background (files and printing).
    QImage CaptureImage(bool white = true);
    // The part of the view an animation export records, in client pixels (empty:
    // none); everything outside it is shaded while it is set.
    void SetExportRegion(const QRect& region);
    QRect ExportRegionRect() const { return exportRegion; }
    // Copies CaptureImage() to the clipboard; false when nothing could be drawn.
    bool CopyToClipboard();
    // The frozen picture shown while a modal dialog of the view is open.
    void Freeze();
    void Unfreeze();
    bool Frozen() const { return frozen; }
    // Support blinking stops in its steady state around a capture into a file;
    // Pause answers whether it was running, Resume starts it again.
    bool PauseSupportBlink();
    void ResumeSupportBlink();

    // Automatic centre of rotation from the nodes in the middle of the window.
    void AutomaticCentre();
    // The user-centre dialog.
    void UserCentre();
    // Camera commands with the rules of the main view.
    void ShowWholeModel();

    // --- the picking modes' tools ---------------------------------------------
    // The node, element, local axis and distance modes; it also opens the
    // information window for a double-click and the find dialog.
    tv::InfoTool& InfoModeTool() { return *infoTool; }
    // The dimension mode.
    tv::DimensionTool& DimensionModeTool() { return *dimensionTool; }
    // The Select mode.
    tv::SelectTool& SelectModeTool() { return *selectTool; }

    // --- find node, double-click and local axes (MainViewInfo.cpp) --------
    // A double-click: node information, or element information when no node is hit.
    void OnViewDoubleClick(int x, int y);
    // The find-node dialog.
    void FindNode();
    // Flies the camera to a node in steps, zooming to the node's element size.
    void FlyToNode(int node);
    void RemoveLocalAxes();
    // How the find dialog runs: exec() unless a test puts its own runner in.
    void SetFindRunner(std::function<int(FindDialog&)> runner) { findRunner = std::move(runner); }
    // Where the find dialog was last closed; none before the first time.
    const std::optional<QPoint>& FindDialogPosition() const { return findDialogPosition; }

    // --- symbol scale ---------------------------------------------------------
    // The supports whose positions lie in the last rubber band, in list order;
    // none when the band is under 26 pixels either way.
    std::vector<int> SupportsInBand();
    // The symbol scale mode's tool; it also edits scales on a double-click.
    tv::SymbolScaleTool& ScaleTool() { return *scaleTool; }

    // --- saved view (MainViewSaved.cpp) --------------------------------------
    // "Save text": the captions, dimensions, display choices, camera and window
    // place of the loaded file go to its saved item in the settings.
    void SaveViewText();
    // "Load text": the captions are removed and all of that comes back from the
    // file's saved item when the file was not written since.
    void LoadViewText();
    // Where the captions are taken from and put back; null for none. Not owned.
    void SetCaptionList(tv::SavedCaptionList* list) { captionList = list; }

    // --- dimensions (MainViewDims.cpp) -----------------------------------
    // The document's dimensions (the view's own without a document) and their layer,
    // which the scene draws.
    tv::DimensionList& Dimensions();
    tv::DimensionLayer& DimensionsLayer() { return dimensionLayer; }
    bool HasDimensions() const;
    // "Delete all Dimensions": asks, and empties the list on Yes.
    void DeleteAllDimensions();
    // "View Dimensions": shows or hides them all.
    void ToggleDimensionsShown();
    // How the question of "Delete all Dimensions" runs: a message box unless a
    // test puts its own runner in (it answers a QMessageBox button).
    void SetQuestionRunner(std::function<int()> r) { questionRunner = std::move(r); }

    // --- captions ---------------------------------------------------------
    // The document's captions (the view's own without a document) and their layer.
    tv::CaptionList& Captions();
    tv::CaptionLayer& CaptionsLayer() { return captionLayer; }

signals:
    // The text command chose text mode; `ctrl`: Ctrl was held (no dialog).
    void textModeChosen(bool ctrl);
    // The end of a frame: the frame refreshes its status panes.
    void frameDrawn();
    // The caps flag changed (the settings store it).
    void capsChanged(bool caps);
    // Ctrl+Tab: the frame switches its pane.
    void switchPaneRequested();
    // "Go in table >>" closed the element information, or "Go to Table ->" was chosen.
    void resultsTableRequested();
    // The Select mode changed the selection; `statistics` describes it.
    void selectionChanged(const QString& statistics);
    // A short note for the status bar.
    void statusNote(const QString& text);

protected:
    // A model loaded before the window had a size is fitted on the first resize.
    void OnViewResized(int width, int height) override;
    // Captions tied to the model move with the picture.
    void OnViewPanned(int dx, int dy) override;

    void InitGL() override;
    void OnDraw() override;
    bool OnViewKeyDown(int key, bool ctrl, bool shift, bool alt) override;
    bool OnViewKeyUp(int key, bool ctrl, bool shift, bool alt) override;
    void OnViewLButtonDown(int x, int y) override;
    void OnViewLButtonUp(int x, int y) override;
    void DrawForPicking(PickTarget target) override;
    bool DrawDimensionAnchorsForPicking() override;
    bool OnViewMouseMove(int mode, int x, int y) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // One frame on the current drawing target: the frame renderer's picture,
    // then the tool's and the view's overlays and the export region's shade.
    // white: the background is white (as for the clipboard).
    void DrawFrame(bool white);
    // The shade outside the export region (view/MainViewRegion.cpp).
    void DrawExportRegionShade();
    QRect GetCaptureRegion() const override { return exportRegion; }

private:
    bool fitPending = false;
    std::unique_ptr<tv::SymbolScaleTool> scaleTool;
    std::unique_ptr<tv::InfoTool> infoTool;
    std::unique_ptr<tv::DimensionTool> dimensionTool;
    std::unique_ptr<tv::SelectTool> selectTool;
    tv::SavedCaptionList* captionList = nullptr;
    void PlaceWindow(const tv::SavedWindowRect& rect);
    // Every support's position as a point named by its place in the list.
    void DrawSupportsForPicking();

    tv::DimensionList ownDimensions;
    tv::CaptionList ownCaptions;
    tv::CaptionLayer captionLayer;
    tv::DimensionLayer dimensionLayer;
    std::function<int()> questionRunner;

    // The interaction mode change behind SetInteractionMode and the local axis mode.
    void EnterMode(int mode, bool localAxes);
    void ApplyPolygonStyle(int style);
    void UpdateBlinkTimer();
    // Ctrl+Shift+arrow: the legend moves by 10 pixels.
    void MoveLegendByKey(int key);
    void HideLabelsWhileRotating();
    void ShowLabelsAfterRotating();
    void EnterFastDrawing();
    void LeaveFastDrawing();
    void DrawImage(const QImage& image);
    // One frame of the given size on the current drawing target (the camera takes
    // the size; the caller restores it).
    void DrawSizedFrame(QSize size, bool white);
    // The index under (x, y) as the given mode picks it.
    int PickAs(int pickMode, int x, int y);
    // The larger of length and size of the node's element (the one before it
    // when the node's own has no length), model units.
    double NodeElementSize(int node) const;

    Document* doc;
    tv::SceneLayers* layers = nullptr;
    tv::ViewTool* tool = nullptr;
    tv::DisplayState ownDisplay;   // used when there is no document (tests)
    int drawStyle = tv::StyleSolid;
    int userCentreNode = -1;
    bool drawing = false;
    bool frozen = false;
    QImage frozenImage;
    bool fastDrawing = false;
    bool lineModelFirst = false;
    bool drawingLineModelFirst = false;   // the on-screen frame being drawn is that line model
    int pressCount = 0;
    bool animationRunning = false;   // an animation timer runs (owned by the animation)
    int hoveredObject = -1;
    int pickedObject = -1;
    QRect exportRegion;
    QTimer blinkTimer;
    QTimer helbTimer;
    std::function<int(FindDialog&)> findRunner;
    std::optional<QPoint> findDialogPosition;
};
