/*
 * Opens SetScaleDialog for symbols in the model and writes the entered values back. The band path
 * takes the supports the view finds in the rubber band and applies one dialog's entry to all of
 * them. The node path asks TargetsAtNode what stands at a node and opens one dialog per HELB mark,
 * element axes or support there. Every dialog runs through Run, which freezes the view around it
 * and lets a test replace exec().
 */
#include "view/SymbolScaleTool.h"

#include "document/Document.h"
#include "geometry/elements/Element.h"
#include "geometry/supports/SupportBase.h"
#include "model/ResultSets.h"
#include "model/scale/SymbolScale.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "view/SetScaleDialog.h"

namespace tv {

namespace {

QString Title(const BiText& text) { return QString::fromUtf8(text.get()); }

// Decodes the label as Latin-1 and trims surrounding spaces.
QString Trimmed(const char* label) { return QString::fromLatin1(label).trimmed(); }

SVec3 FromArray(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

}  // namespace

SymbolScaleTool::SymbolScaleTool(MainView& v) : view(v) {}

int SymbolScaleTool::Run(SetScaleDialog& dialog)
{
    // The view shows its frozen picture while the dialog is open.
    const bool freezeHere = !view.Frozen();
    if (freezeHere)
        view.Freeze();
    const int result = dialogRunner ? dialogRunner(dialog) : dialog.exec();
    if (freezeHere)
        view.Unfreeze();
    return result;
}

bool SymbolScaleTool::MouseRelease(int, int)
{
    if (view.Mode() != ModeSymbolScale)
        return false;
    // The release is consumed in this mode even when the band held no support.
    EditBand();
    return true;
}

void SymbolScaleTool::EditBand()
{
    Document* doc = view.ShownDocument();
    if (!doc || !view.ModelLoaded())
        return;
    const std::vector<int> hits = view.SupportsInBand();
    if (hits.empty())
        return;
    // The band dialog starts at scale 1 and zero shift, not at any support's current values.
    SetScaleDialog dialog(1.0f, SVec3(), &view);
    const int result = Run(dialog);
    // Here "Go in table >>" applies the entry just as OK does.
    if (result == QDialog::Accepted || result == SetScaleDialog::GoInTable) {
        Plant& model = doc->Model();
        for (const int i : hits)
            if (SupportBase* u = model.Support(i))
                ApplyBandScale(*u, dialog.Entry());
    }
    view.update();
}

bool SymbolScaleTool::EditAtNode(int node)
{
    Document* doc = view.ShownDocument();
    if (!doc || !view.ModelLoaded())
        return false;
    Plant& model = doc->Model();
    // The selected break index chooses which break's items TargetsAtNode searches; the same index
    // is used below.
    const SymbolScaleTargets targets = TargetsAtNode(model, node, doc->Display().result.selectedBreak);
    switch (targets.kind) {
    case SymbolScaleTargets::Kind::None: return false;
    case SymbolScaleTargets::Kind::Helb: {
        // Only the first index is edited, through a reference, so ApplyHelbScale changes the mark
        // in the model.
        HelbItem& mark = *model.Breaks()[static_cast<std::size_t>(doc->Display().result.selectedBreak)]
                              ->items[static_cast<std::size_t>(targets.indices.front())];
        SetScaleDialog dialog(mark.scale, FromArray(mark.offset), &view);
        dialog.setWindowTitle(Title(HelbScaleTitle()));
        const int result = Run(dialog);
        if (result == QDialog::Accepted || result == SetScaleDialog::GoInTable)
            ApplyHelbScale(mark, dialog.Entry());
        break;
    }
    case SymbolScaleTargets::Kind::Axes:
        for (const int i : targets.indices) {
            Element* e = model.GetElement(i);
            if (!e)
                continue;
            SetScaleDialog dialog(e->axesScale, SVec3(e->axesOffset.x, e->axesOffset.y, e->axesOffset.z), &view);
            dialog.setWindowTitle(Title(AxesScaleTitle()));
            // The label names this element and the next one; at the last element the part after "
            // - " is empty.
            const Element* next = model.GetElement(i + 1);
            const QString label = QString::fromUtf8(BiText{"Element ", "Элемент "}.get()) + Trimmed(e->NarrowLabel()) +
                                  " - " + (next ? Trimmed(next->NarrowLabel()) : QString());
            // Disabled, with its caption replaced by the element label.
            dialog.SetGoInTable(false, label);
            // Only OK applies; any other result moves on to the next element.
            if (Run(dialog) != QDialog::Accepted)
                continue;
            // The coarse copy draws the axes in the line model.
            for (Element* copy : {e, model.GetCoarseElement(i)})
                if (copy)
                    ApplyAxesScale(*copy, dialog.Entry());
        }
        break;
    case SymbolScaleTargets::Kind::Supports:
        for (const int i : targets.indices) {
            SupportBase* u = model.Support(i);
            if (!u)
                continue;
            SetScaleDialog dialog(u->Scale(), u->Offset(), &view);
            if (const auto title = SymbolScaleTitle(u->KindCode()))
                dialog.setWindowTitle(Title(*title));
            // The button is enabled only while the document has no results table.
            dialog.SetGoInTable(doc->ResultsTable() == nullptr);
            // A support with more than one member gets the rotate angle field, filled with its
            // current angle.
            if (u->Count() > 1)
                dialog.EnableRotateAngle(u->GetRotateAngle());
            const int result = Run(dialog);
            // OK applies the scale entry, "Go in table >>" applies the rotation, and any other
            // result changes nothing.
            if (result == QDialog::Accepted)
                ApplySupportScale(*u, dialog.Entry());
            else if (result == SetScaleDialog::GoInTable)
                ApplySupportRotation(*u, dialog.Entry());
        }
        break;
    }
    view.update();
    return true;
}

}  // namespace tv
