#include "commands/CommandIcons.h"

#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "view/ViewCommands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tv {

namespace {

constexpr int kSize = 21;

enum class Family { File, Edit, Camera, Mode, Display, Result, Symbol, Dimension, Help };

QColor Tile(Family f)
{
    switch (f) {
    case Family::File: return QColor(225, 205, 140);
    case Family::Edit: return QColor(200, 210, 225);
    case Family::Camera: return QColor(180, 215, 235);
    case Family::Mode: return QColor(200, 230, 195);
    case Family::Display: return QColor(215, 215, 215);
    case Family::Result: return QColor(245, 200, 170);
    case Family::Symbol: return QColor(230, 200, 230);
    case Family::Dimension: return QColor(240, 235, 180);
    case Family::Help: return QColor(190, 225, 240);
    }
    return Qt::lightGray;
}

using Glyph = std::function<void(QPainter&)>;

QIcon Paint(Family family, const Glyph& glyph)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Tile(family).darker(150), 1));
    p.setBrush(Tile(family));
    p.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    glyph(p);
    return QIcon(pixmap);
}

Glyph Text(const QString& text)
{
    return [text](QPainter& p) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(text.size() > 2 ? 7 : text.size() == 2 ? 9 : 12);
        p.setFont(f);
        p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, text);
    };
}

// An arrow from a to b.
void Arrow(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y()));
    const QPointF n(-d.y(), d.x());
    p.drawLine(b, b - 4 * d + 3 * n);
    p.drawLine(b, b - 4 * d - 3 * n);
}

Glyph GlyphOf(int id)
{
    switch (id) {
    case cmd::Open:
        return [](QPainter& p) {
            p.setBrush(QColor(250, 230, 150));
            p.drawRect(QRectF(4, 7, 13, 9));
            p.drawLine(QPointF(4, 7), QPointF(7, 4));
            p.drawLine(QPointF(7, 4), QPointF(11, 4));
        };
    case cmd::Reload:
        return [](QPainter& p) {
            p.drawArc(QRectF(5, 5, 11, 11), 30 * 16, 280 * 16);
            Arrow(p, QPointF(15, 6), QPointF(16, 9));
        };
    case cmd::Print:
        return [](QPainter& p) {
            p.drawRect(QRectF(4, 9, 13, 6));
            p.drawRect(QRectF(7, 4, 7, 5));
            p.drawRect(QRectF(7, 13, 7, 4));
        };
    case cmd::Copy:
        return [](QPainter& p) {
            p.drawRect(QRectF(4, 4, 8, 10));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 7, 8, 10));
        };
    case cmd::Undo:
        return [](QPainter& p) {
            p.drawArc(QRectF(6, 6, 10, 9), 270 * 16, 200 * 16);
            Arrow(p, QPointF(11, 6), QPointF(5, 6));
        };
    case cmd::FindNode:
        return [](QPainter& p) {
            p.drawEllipse(QRectF(4, 4, 9, 9));
            p.setPen(QPen(Qt::black, 2.5));
            p.drawLine(QPointF(12, 12), QPointF(17, 17));
        };
    case cmd::RotateModel:
        return [](QPainter& p) {
            p.drawArc(QRectF(4, 5, 13, 11), 0, 300 * 16);
            Arrow(p, QPointF(17, 12), QPointF(17, 9));
        };
    case cmd::MoveModel:
        return [](QPainter& p) {
            Arrow(p, QPointF(10.5, 10.5), QPointF(10.5, 3));
            Arrow(p, QPointF(10.5, 10.5), QPointF(10.5, 18));
            Arrow(p, QPointF(10.5, 10.5), QPointF(3, 10.5));
            Arrow(p, QPointF(10.5, 10.5), QPointF(18, 10.5));
        };
    case cmd::ZoomModel:
        return [](QPainter& p) {
            p.drawEllipse(QRectF(3, 3, 10, 10));
            p.drawLine(QPointF(6, 8), QPointF(10, 8));
            p.drawLine(QPointF(8, 6), QPointF(8, 10));
            p.setPen(QPen(Qt::black, 2.5));
            p.drawLine(QPointF(12, 12), QPointF(17, 17));
        };
    case cmd::ShowWholeModel:
        return [](QPainter& p) {
            p.drawRect(QRectF(4, 4, 13, 13));
            p.drawLine(QPointF(6, 14), QPointF(10, 8));
            p.drawLine(QPointF(10, 8), QPointF(15, 12));
        };
    case cmd::NodeInfo:
        return [](QPainter& p) {
            p.setBrush(QColor(0, 160, 0));
            p.drawEllipse(QRectF(7, 7, 7, 7));
        };
    case cmd::ElementInfo:
        return [](QPainter& p) {
            p.setPen(QPen(QColor(40, 80, 160), 4));
            p.drawLine(QPointF(4, 15), QPointF(17, 6));
        };
    case cmd::Distance:
        return [](QPainter& p) {
            Arrow(p, QPointF(10, 10.5), QPointF(3, 10.5));
            Arrow(p, QPointF(11, 10.5), QPointF(18, 10.5));
        };
    case cmd::Dimensions:
        return [](QPainter& p) {
            p.drawLine(QPointF(4, 5), QPointF(4, 16));
            p.drawLine(QPointF(17, 5), QPointF(17, 16));
            Arrow(p, QPointF(10, 10), QPointF(4, 10));
            Arrow(p, QPointF(11, 10), QPointF(17, 10));
        };
    case cmd::Select:
        return [](QPainter& p) {
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.drawRect(QRectF(4, 4, 13, 13));
        };
    case cmd::View3D:
        return [](QPainter& p) {
            p.setBrush(QColor(120, 150, 200));
            p.drawRect(QRectF(4, 8, 9, 9));
            p.drawLine(QPointF(4, 8), QPointF(8, 4));
            p.drawLine(QPointF(13, 8), QPointF(17, 4));
            p.drawLine(QPointF(8, 4), QPointF(17, 4));
            p.drawLine(QPointF(17, 4), QPointF(17, 13));
            p.drawLine(QPointF(13, 17), QPointF(17, 13));
        };
    case cmd::Solid:
        return [](QPainter& p) {
            p.setBrush(QColor(90, 120, 170));
            p.drawEllipse(QRectF(4, 4, 13, 13));
        };
    case cmd::Wireframe:
        return [](QPainter& p) {
            p.drawEllipse(QRectF(4, 4, 13, 13));
            p.drawEllipse(QRectF(8, 4, 5, 13));
            p.drawLine(QPointF(4, 10.5), QPointF(17, 10.5));
        };
    case cmd::Animation:
        return [](QPainter& p) {
            p.setBrush(QColor(30, 130, 30));
            QPolygonF play;
            play << QPointF(6, 4) << QPointF(16, 10.5) << QPointF(6, 17);
            p.drawPolygon(play);
        };
    case cmd::Help:
        return Text("?");
    default:
        return nullptr;
    }
}

// Texts of the commands drawn as letters.
QString LabelOf(int id)
{
    switch (id) {
    case cmd::ExportDxf: return "DXF";
    case cmd::ExportImage: return "IMG";
    case cmd::AutomaticCentre: return "C";
    case cmd::ViewX: return "X";
    case cmd::ViewY: return "Y";
    case cmd::ViewZ: return "Z";
    case cmd::ViewIsometric: return "Iso";
    case cmd::ViewLabels: return "N";
    case cmd::ViewPoints: return "P";
    case cmd::Perspective: return "Per";
    case cmd::Displacements: return "D";
    case cmd::Accelerations: return "Acc";
    case cmd::Stresses: return "S";
    case cmd::EigenForms: return "Eig";
    case cmd::TimeHistory: return "TH";
    case cmd::ResultsTable: return "Tab";
    case cmd::SymbolsDialog: return "Sym";
    case cmd::ShowHideDialog: return "F4";
    case cmd::SelectionDialog: return "Col";
    case 32819: return "A";
    case 32823: return "H";
    case 32825: return "S";
    case 32830: return "G";
    case 32831: return "J";
    case 32905: return "T";
    case cmd::ViewDimensions: return "|-|";
    case cmd::DeleteAllDimensions: return "x|";
    case cmd::Text: return "Ab";
    case cmd::CustomizeToolbars: return "...";
    default: return QString();
    }
}

Family FamilyOf(int id)
{
    switch (id) {
    case cmd::Open: case cmd::Reload: case cmd::ExportDxf: case cmd::ExportImage: case cmd::Print: return Family::File;
    case cmd::Copy: case cmd::Undo: case cmd::FindNode: return Family::Edit;
    case cmd::RotateModel: case cmd::MoveModel: case cmd::ZoomModel: case cmd::ShowWholeModel: case cmd::AutomaticCentre:
    case cmd::ViewX: case cmd::ViewY: case cmd::ViewZ: case cmd::ViewIsometric: return Family::Camera;
    case cmd::NodeInfo: case cmd::ElementInfo: case cmd::Select: case cmd::Distance: return Family::Mode;
    case cmd::Displacements: case cmd::Accelerations: case cmd::Stresses: case cmd::EigenForms: case cmd::TimeHistory:
    case cmd::Animation: case cmd::ResultsTable: return Family::Result;
    case cmd::Dimensions: case cmd::ViewDimensions: case cmd::DeleteAllDimensions: case cmd::Text: return Family::Dimension;
    case cmd::SymbolsDialog: case cmd::ShowHideDialog: case cmd::SelectionDialog: case 32819: case 32823: case 32825:
    case 32830: case 32831: case 32905: return Family::Symbol;
    case cmd::Help: case cmd::CustomizeToolbars: return Family::Help;
    default: return Family::Display;
    }
}

} // namespace

QIcon CommandIcon(int id)
{
    if (Glyph glyph = GlyphOf(id))
        return Paint(FamilyOf(id), glyph);
    const QString label = LabelOf(id);
    if (!label.isEmpty())
        return Paint(FamilyOf(id), Text(label));
    return QIcon();
}

void SetCommandIcons(CommandRegistry& registry)
{
    for (const Command& c : registry.Commands()) {
        const QIcon icon = CommandIcon(c.id);
        if (!icon.isNull())
            registry.SetIcon(c.id, icon);
    }
}

} // namespace tv
