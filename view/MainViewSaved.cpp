// "Save text" and "Load text": the captions, dimensions, display choices, the
// camera and the main window's place of a results file, kept as a saved item
// of the settings under the file's full path and restored after it is opened.

#include "view/MainView.h"

#include "document/Document.h"
#include "settings/AppSettings.h"
#include "settings/TarvexVSetting.h"
#include "model/saved/SavedView.h"
#include "text/TextLanguage.h"
#include "view/WindowPlacement.h"
#include "widgets/SettingsSaveReport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

using namespace tv;

namespace {

// The file's modification time as the saved item keeps it; empty when the
// file is gone.
std::string FileTime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::string();
    // The time is formatted the way the saved item keeps it, because LoadViewText compares the two
    // as strings.
    return ModelSaveItem::FormatTime(static_cast<std::time_t>(info.lastModified().toSecsSinceEpoch()));
}

SavedCamera SavedFrom(const Camera& c)
{
    SavedCamera s;
    s.panUnitsX = static_cast<float>(c.panUnitsX);
    s.panUnitsY = static_cast<float>(c.panUnitsY);
    s.panX = c.panX;
    s.panY = c.panY;
    // The translation is the negated centre, and Restore negates it back. A centre of (1, -2, 3)
    // is saved as (-1, 2, -3).
    s.translation = {-c.centre[0], -c.centre[1], -c.centre[2]};
    s.extent = c.extent;
    s.extentX = c.extentX;
    s.extentY = c.extentY;
    s.depthExtent = c.depthExtent;
    s.halfSize = c.halfSize;
    s.scale = static_cast<float>(c.scale);
    s.pixelsPerUnit = c.pixelsPerUnit;
    s.width = c.width;
    s.height = c.height;
    // A zero side gives a ratio of 1. An 800 by 600 view gives 1.333 and 0.75.
    s.aspectWidthHeight = c.height > 0 ? static_cast<float>(c.width) / static_cast<float>(c.height) : 1.0f;
    s.aspectHeightWidth = c.width > 0 ? static_cast<float>(c.height) / static_cast<float>(c.width) : 1.0f;
    s.phi = c.phi;
    s.theta = c.theta;
    return s;
}

void Restore(Camera& c, const SavedCamera& s)
{
    c.panX = s.panX;
    c.panY = s.panY;
    c.centre = {-s.translation[0], -s.translation[1], -s.translation[2]};
    c.halfSize = s.halfSize;
    c.scale = s.scale;
    c.pixelsPerUnit = s.pixelsPerUnit;
    c.phi = RestoredPhi(s.phi);
    c.theta = RestoredTheta(s.theta);
    c.width = s.width;
    c.height = s.height;
    // The extents are not read back from the saved item; they are recomputed from the restored
    // fields.
    c.UpdateExtents();
}

}  // namespace

void MainView::SaveViewText()
{
    // The item is keyed by the file's path, so a document with no path has nothing to save under.
    if (!doc || !ModelLoaded() || doc->FilePath().isEmpty())
        return;
    SavedView saved;
    const QWidget* frame = window();
    const QRect r = frame->geometry();
    // The fields are filled in the order left, top, bottom, right.
    saved.window = {r.left(), r.top(), r.bottom(), r.right()};
    // A maximised window is known by its negative corner.
    if (frame->isMaximized())
        saved.window.left = saved.window.top = -8;
    saved.camera = SavedFrom(camera);
    if (captionList)
        saved.captions = captionList->Captions();
    const DisplayState& d = Display();
    saved.display.shown = doc->ViewComponents().ShownBits();
    saved.display.intersectionPoints = d.pointsOfIntersection;
    saved.display.nodePoints = d.pointsValue == kDisplayShown;
    saved.display.nodeLabels = d.labelsValue == kDisplayShown;
    saved.display.internalNodes = doc->Settings().Record().showInternalNodes != 0;
    saved.display.symbolLabels = d.supportLabels;
    saved.display.symbolNodes = d.supportMarkerTexts;
    for (const auto& dimension : doc->Dimensions().Items())
        saved.dimensions.push_back(*dimension);
    // The item holds the full path, the written view and the file's modification time; the time is
    // checked on load.
    SaveItemAndReport(this, doc->Settings(),
                      ModelSaveItem(doc->FilePath().toStdString(), WriteSavedView(saved), FileTime(doc->FilePath())));
}

void MainView::LoadViewText()
{
    if (!doc)
        return;
    // Captions are cleared first, so a file with no usable saved view opens with none.
    if (captionList)
        captionList->Restore({});
    // The draw style comes from the settings on every load, before any saved item is looked at.
    const int style = doc->Settings().Record().startShow3DModel ? StyleSolid : StyleLine;
    if (style != drawStyle)
        SetDrawStyle(style);
    const ModelSaveItem* item = doc->Settings().Record().FindItem(doc->FilePath().toStdString());
    const std::string time = FileTime(doc->FilePath());
    // A missing item, a missing file or a different modification time means the saved view is not
    // applied; only the legend is reset.
    if (!item || time.empty() || item->ModifyDateTime != time) {
        if (layers)
            layers->ResetFirstLegend(camera.width);
        update();
        return;
    }
    const SavedViewRead read = ReadSavedView(item->Data);
    if (read.cameraRead) {
        // Restore sets the saved size, so the current window size is kept here and reapplied by
        // Resize.
        const int width = camera.width, height = camera.height;
        Restore(camera, read.view.camera);
        // The picture keeps the saved scale in the window it has now.
        camera.Resize(width, height);
        // Clearing fitPending keeps a pending fit from overriding the restored camera.
        fitPending = false;
        emit cameraChanged();
    }
    if (captionList)
        captionList->Restore(read.view.captions);
    if (read.displayRead) {
        const SavedDisplay& s = read.view.display;
        DisplayState& d = Display();
        d.pointsOfIntersection = s.intersectionPoints;
        d.pointsValue = s.nodePoints ? kDisplayShown : kDisplayHidden;
        d.labelsValue = s.nodeLabels ? kDisplayShown : kDisplayHidden;
        // The internal-nodes choice is written into the settings record rather than the display
        // state.
        doc->Settings().Record().showInternalNodes = s.internalNodes ? 1 : 0;
        d.supportLabels = s.symbolLabels;
        d.supportMarkerTexts = s.symbolNodes;
        doc->ViewComponents().SetShown(s.shown);
        // Symbol switches are reapplied after the shown components change.
        doc->ApplySymbolSwitches();
    }
    if (read.dimensionsRead) {
        DimensionList& dimensions = doc->Dimensions();
        // Saved dimensions replace the current ones rather than being added to them.
        dimensions.Clear();
        for (const Dimension& dimension : read.view.dimensions)
            dimensions.Add(dimension);
    }
    // The window is placed only when the camera part was read.
    if (read.cameraRead)
        PlaceWindow(read.view.window);
    if (layers)
        layers->ResetFirstLegend(camera.width);
    // On a damaged read, the parts read before the damage are still applied above; only a note is
    // shown.
    if (read.stop == SavedViewRead::Stop::Damaged)
        emit statusNote(QString::fromUtf8(BiText{"Part of the saved view of this file could not be read and was skipped.",
                                                 "Часть сохранённого вида этого файла не прочитана и пропущена."}
                                              .get()));
    update();
}

void MainView::PlaceWindow(const SavedWindowRect& r)
{
    QWidget* frame = window();
    // Nothing is done when the view is its own window, or when the rectangle is too small (right
    // at most 29 or bottom at most 14).
    if (frame == this || r.right <= 29 || r.bottom <= 14)
        return;
    if (r.left < 0 && r.top < 0) {
        frame->showMaximized();
        return;
    }
    // A rectangle with mixed signs is ignored. If PlaceOnScreens finds no fit on the available
    // screen areas, the window is left as it is.
    if (r.left >= 0 && r.top >= 0 && r.bottom >= 0 && r.right >= 0) {
        QList<QRect> areas;
        for (const QScreen* screen : QGuiApplication::screens())
            areas.append(screen->availableGeometry());
        const std::optional<QRect> placed = PlaceOnScreens(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), areas);
        if (!placed)
            return;
        // showNormal comes first so that a maximised window takes the new geometry.
        frame->showNormal();
        frame->setGeometry(*placed);
    }
}
