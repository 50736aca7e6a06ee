#pragma once
// Command ids of the view's menu entries and the view's interaction modes.

#include "render/scene/DrawStyle.h"

namespace tv {

namespace cmd {
// Interaction modes.
constexpr int NodeInfo = 32778;
constexpr int ElementInfo = 32779;
constexpr int RotateModel = 32780;
constexpr int MoveModel = 32781;
constexpr int ZoomModel = 32782;
constexpr int ShowLocalAxis = 32783;
constexpr int Distance = 32785;
constexpr int Dimensions = 32786;
constexpr int DeleteAllDimensions = 32776;
constexpr int SaveText = 32893;
constexpr int LoadText = 32894;
constexpr int ViewDimensions = 32888;
constexpr int SymbolScale = 32787;
constexpr int Text = 32892;
constexpr int Select = 32910;
// Information and finding nodes.
constexpr int FindNode = 32777;
constexpr int RemoveLocalAxis = 32898;
// Opens the results table.
constexpr int GoToTable = 32784;
// Camera.
constexpr int ZoomIn = 32788;
constexpr int ZoomOut = 32789;
constexpr int ShowWholeModel = 32790;
constexpr int AutomaticCentre = 32791;
constexpr int UserCentre = 32792;
constexpr int ViewX = 32812;
constexpr int ViewY = 32813;
constexpr int ViewZ = 32814;
constexpr int ViewIsometric = 32815;
constexpr int ViewReset = 32816;
constexpr int Perspective = 32806;
constexpr int Undo = 57643;
// Display modes.
constexpr int View3D = 32803;
constexpr int Wireframe = 32809;
constexpr int FrontWireframe = 32810;
constexpr int Solid = 32811;
constexpr int FlatShading = 32807;
constexpr int SmoothShading = 32808;
constexpr int Caps = 32804;
constexpr int ViewLabels = 32798;
constexpr int ViewPoints = 32799;
constexpr int BlinkValves = 32793;
constexpr int BlinkSupports = 32885;
constexpr int Copy = 57634;
// File menu: exports and printing.
constexpr int ExportDxf = 32772;
constexpr int ExportImage = 32773;
constexpr int PrintSetup = 57606;
constexpr int Print = 57607;
constexpr int PrintPreview = 57609;
// Result displays.
constexpr int Displacements = 32857;
constexpr int Accelerations = 32917;
constexpr int DisplacementScaleUp = 32873;
constexpr int DisplacementScaleDown = 32875;
constexpr int AnimationExport = 32872;
constexpr int EigenForms = 32861;
constexpr int Animation = 32865;
constexpr int InvertEigenShape = 32881;
constexpr int TimeHistory = 32863;
// Show/hide and painting by category.
constexpr int ShowHideDialog = 32851;
constexpr int SelectionDialog = 32852;
}  // namespace cmd

// Interaction modes; each has its own cursor.
enum ViewMode : int {
    ModeNone = 0,
    ModeRotate = 1,
    ModeMove = 2,
    ModeZoom = 4,
    ModeNodeInfo = 8,
    ModeElementInfo = 16,
    ModeDistance = 32,
    ModeText = 64,
    ModeDimension = 128,
    ModeSymbolScale = 352,
    ModeSelect = 512,
};

// Window timer ids of the view.
constexpr int BlinkTimerId = 111;
constexpr int BlinkTimerPeriodMs = 200;
constexpr int HelbBlinkTimerId = 112233;

}  // namespace tv
