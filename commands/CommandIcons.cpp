/*
 * Maps command ids to SVG pictograms in the resources and turns each into an icon drawn in a
 * chosen ink. The ink follows the palette's window lightness. The placeholder colour in the SVG
 * text is replaced by that ink before the SVG engine gets it. SetCommandIcons runs over every
 * registered command and sets only those icons that load.
 */
#include "commands/CommandIcons.h"

#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "commands/SvgIconEngine.h"
#include "view/ViewCommands.h"

#include <QFile>
#include <QPalette>

// The pictures are compiled into the viewer's static library, whose linker
// keeps them only when they are named.
static void InitPictogramResources() { Q_INIT_RESOURCE(pictograms); }

namespace tv {

namespace {

// The SVG files draw their ink in this colour, which is replaced by the ink of the palette.
constexpr char kInkPlaceholder[] = "#202020";

// The file name of the command's pictogram in commands/icons.
const char* PictureOf(int id)
{
    // Ids without a case give nullptr, which becomes an empty path and a null icon.
    switch (id) {
    case cmd::Open: return "folder-open";
    case cmd::Reload: return "reload";
    case cmd::ExportDxf: return "export-dxf";
    case cmd::ExportImage: return "export-picture";
    case cmd::Print: return "print";
    case cmd::Copy: return "copy";
    case cmd::Undo: return "undo";
    case cmd::FindNode: return "find-node";
    case cmd::Help: return "help";
    case cmd::RotateModel: return "rotate";
    case cmd::MoveModel: return "move";
    case cmd::ZoomModel: return "zoom";
    case cmd::ShowWholeModel: return "fit-all";
    case cmd::AutomaticCentre: return "automatic-centre";
    case cmd::ViewX: return "view-along-x";
    case cmd::ViewY: return "view-along-y";
    case cmd::ViewZ: return "view-along-z";
    case cmd::ViewIsometric: return "view-isometric";
    case cmd::NodeInfo: return "node-information";
    case cmd::ElementInfo: return "element-information";
    case cmd::Select: return "select";
    case cmd::Distance: return "distance";
    case cmd::View3D: return "view-3d";
    case cmd::ViewLabels: return "node-labels";
    case cmd::ViewPoints: return "node-points";
    case cmd::Wireframe: return "wireframe";
    case cmd::Solid: return "solid";
    case cmd::Perspective: return "vanishing-point";
    case cmd::Displacements: return "displacements";
    case cmd::Accelerations: return "accelerations";
    case cmd::Stresses: return "stresses";
    case cmd::EigenForms: return "eigen-forms";
    case cmd::TimeHistory: return "time-history";
    case cmd::Animation: return "animation";
    case cmd::ResultsTable: return "results-table";
    case cmd::SymbolsDialog: return "symbols";
    case cmd::ShowHideDialog: return "show-hide";
    case cmd::SelectionDialog: return "colours-by-selection";
    // The support-kind switches of the symbols (commands/SymbolSwitches.cpp).
    case 32819: return "anchors";
    case 32823: return "hangers";
    case 32825: return "supports";
    case 32830: return "guides";
    case 32831: return "restraints";
    case 32905: return "tees";
    case cmd::Dimensions: return "dimension";
    case cmd::ViewDimensions: return "view-dimensions";
    case cmd::DeleteAllDimensions: return "delete-all-dimensions";
    case cmd::Text: return "text-annotation";
    case cmd::CustomizeToolbars: return "customise-toolbars";
    default: return nullptr;
    }
}

} // namespace

QString CommandPicturePath(int id)
{
    const char* name = PictureOf(id);
    // Only the file name changes; the directory and the .svg suffix are fixed here, so a new
    // pictogram needs just its name in the switch.
    return name ? QStringLiteral(":/pictograms/%1.svg").arg(QLatin1String(name)) : QString();
}

QColor PictogramInk(const QPalette& palette)
{
    // A window lightness below 128 counts as dark and gets a light grey ink; otherwise the ink is
    // the placeholder itself, so the replace leaves the SVG as drawn.
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(230, 230, 230) : QColor(kInkPlaceholder);
}

QIcon CommandIcon(int id, const QColor& ink)
{
    const QString path = CommandPicturePath(id);
    if (path.isEmpty())
        return QIcon();
    // Done before the first QFile read, since the resource path only resolves once the resources
    // are registered.
    InitPictogramResources();
    QFile file(path);
    // A name listed in the switch but absent from the resources also gives a null icon.
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    QByteArray svg = file.readAll();
    // Replaces every occurrence of the placeholder text, so only ink written exactly as that
    // string is recoloured.
    svg.replace(kInkPlaceholder, ink.name().toLatin1());
    return QIcon(new SvgIconEngine(svg));
}

void SetCommandIcons(CommandRegistry& registry, const QPalette& palette)
{
    const QColor ink = PictogramInk(palette);
    for (const Command& c : registry.Commands()) {
        const QIcon icon = CommandIcon(c.id, ink);
        // A null icon is skipped, so a command without a pictogram keeps whatever icon it already
        // has.
        if (!icon.isNull())
            registry.SetIcon(c.id, icon);
    }
}

} // namespace tv
