/*
 * Turns a Plant, or a scene gathered from it, into a DXF drawing, and supplies defaults for the
 * export's text size and view height. DxfSceneOf copies element and support pointers in model
 * order. writeDrawing then emits the header, the tables, a BLOCKS section (anchor blocks, then
 * fixed blocks) and an ENTITIES section (element geometry and comments, bend tangents, node
 * labels, node points, then supports with labels) before committing the writer. The element pass
 * sets and resets reducer mesh detail and the intersection-shown flag as it walks.
 */
#include "export/dxf/DxfExport.h"

#include "export/dxf/DxfEntities.h"
#include "export/dxf/ElementDxf.h"
#include "export/dxf/ElementDxfWriter.h"
#include "export/dxf/SupportDxfWriter.h"
#include "fileio/SaveExtension.h"
#include "geometry/supports/AnchorSupports.h"
#include "model/Plant.h"
#include "resultsfile/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace tv {

namespace {

DxfPoint P(const Vec3& v) { return {v.x, v.y, v.z}; }

// A node label held as UTF-16, as 8-bit text in the file's code page.
std::string ansiLabel(const char16_t* label)
{
    std::string utf8;
    // Reads at most 8 UTF-16 units, stopping at the first NUL, and encodes them to UTF-8 by hand
    // before utf8ToAnsi; for example 'Ж' (0x416) becomes 0xD0 0x96. Each surrogate unit becomes
    // '?', so characters beyond the BMP turn into question marks.
    for (int i = 0; i < 8 && label[i] != u'\0'; ++i) {
        const char32_t c = label[i];
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c < 0xE000) {
            utf8 += '?';  // a surrogate has no place in an 8-bit label
        } else {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8ToAnsi(utf8);
}

// Each shown anchor's block, once per name.
void writeAnchorBlocks(DxfWriter& w, const DxfExportScene& scene)
{
    // Names already written are kept here, so anchors sharing a BlockName produce one block.
    std::set<std::string> written;
    for (const SupportBase* s : scene.supports) {
        if (!s || s->KindCode() != kKindAnchor || !s->IsShown())
            continue;
        // The kind code is checked first; the cast still skips a support that carries the anchor
        // code but is not an AnchorSpt.
        const auto* anchor = dynamic_cast<const AnchorSpt*>(s);
        if (!anchor || !written.insert(anchor->BlockName()).second)
            continue;
        writeAnchorBlockLines(w, anchor->BlockName(), anchor->BlockLines());
    }
}

void writeElements(DxfWriter& w, const DxfExportScene& scene, double textSize)
{
    ElementDxfWriter out(w, textSize);
    const std::size_t n = scene.coarse.size();
    for (std::size_t i = 0; i < n; ++i) {
        Element* e = scene.coarse[i];
        if (!e || !e->shown)
            continue;
        const int type = e->Type();
        // A reducer writes its fine copy, rebuilt at 8 sides and then reset to scene.sideCount.
        // With no fine copy at index i its geometry is left out, though its comment is still
        // written.
        if (type == kReducer || type == kJacketReducer) {
            Element* fine = i < scene.fine.size() ? scene.fine[i] : nullptr;
            if (fine) {
                fine->SetMeshDetail(8);
                WriteElementDxf(*fine, out);
                fine->SetMeshDetail(scene.sideCount);
            }
        } else if (type != kBranchEnd) {
            WriteElementDxf(*e, out);
        }
        // Set on every shown element whatever its type; the cross-point pass below keys on it.
        e->SetIntersectionShown(true);
        WriteElementDxfComment(*e, out);
    }
    // Tangent lines of the bends; the flag set above is cleared again, so no
    // bend shows its tangent lines after an export.
    for (Element* e : scene.coarse) {
        if (!e || !e->shown || !e->IsIntersectionShown())
            continue;
        WriteElementDxfCrossPoint(*e, out);
        e->SetIntersectionShown(false);
    }
    // Node labels and points cover every non-null element, shown or hidden, at the element's
    // start; the label sits 3 units higher in y and z.
    for (const Element* e : scene.coarse) {
        if (!e)
            continue;
        const Vec3& s = e->Start();
        dxf::text(w, "Nodes", 1, {s.x, s.y + 3.0, s.z + 3.0}, textSize, e->NarrowLabel());
    }
    for (const Element* e : scene.coarse) {
        if (e)
            dxf::pointEntity(w, P(e->Start()));
    }
}

void writeSupports(DxfWriter& w, const DxfExportScene& scene, double textSize, double extradataSize)
{
    SupportDxfWriter sink(w);
    // For each shown support this writes its own geometry through the sink (extradata size
    // narrowed to float), then its label on ExtraDataNodes, then its comment text on Comments.
    // With textSize 10 the comment sits 15 below in y and 5 up in z.
    for (const SupportBase* s : scene.supports) {
        if (!s || !s->IsShown())
            continue;
        s->WriteDxf(sink, static_cast<float>(extradataSize));
        const SVec3 p = s->Position();
        dxf::text(w, "ExtraDataNodes", 1, {p.x, p.y + 3.0, p.z + 3.0}, textSize, ansiLabel(s->Label()));
        std::string label;
        s->GetLabelText(label);
        dxf::text(w, "Comments", 3, {p.x, p.y - 1.5 * textSize, p.z + 5.0}, textSize, utf8ToAnsi(label));
    }
}

} // namespace

DxfExportScene DxfSceneOf(const Plant& model)
{
    DxfExportScene scene;
    // coarse[i] and fine[i] come from the same model index, which writeElements relies on when a
    // reducer swaps in its fine copy. The support pointers are borrowed from the model's owning
    // container, so they stay valid only while that list is unchanged.
    const std::int32_t n = model.ElementCount();
    scene.coarse.reserve(static_cast<std::size_t>(n));
    scene.fine.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        scene.coarse.push_back(model.GetCoarseElement(i));
        scene.fine.push_back(model.GetElement(i));
    }
    scene.sideCount = model.SideCount();
    for (const auto& s : model.Supports())
        scene.supports.push_back(s.get());
    return scene;
}

namespace {

// The drawing through a writer that is open.
bool writeDrawing(DxfWriter& w, const DxfExportScene& scene, double textSize, double extradataSize,
                  double viewHeight, std::string* error)
{
    dxf::writeHeader(w);
    dxf::writeTables(w, viewHeight);
    dxf::beginSection(w, "BLOCKS");
    writeAnchorBlocks(w, scene);
    dxf::writeFixedBlocks(w);
    dxf::endSection(w);
    dxf::beginSection(w, "ENTITIES");
    writeElements(w, scene, textSize);
    writeSupports(w, scene, textSize, extradataSize);
    dxf::writeEnd(w);
    // Failure is checked only here, at commit, once everything has been written.
    if (!w.commit()) {
        if (error)
            *error = w.error();
        return false;
    }
    return true;
}

} // namespace

bool WriteDxfFile(const DxfExportScene& scene, const std::string& fileName, double textSize,
                  double extradataSize, double viewHeight, std::string* error)
{
    DxfWriter w(dxf::kFirstCountedHandle);
    if (!w.open(fileName)) {
        if (error)
            *error = w.error();
        return false;
    }
    return writeDrawing(w, scene, textSize, extradataSize, viewHeight, error);
}

bool WriteDxf(const DxfExportScene& scene, std::ostream& out, double textSize, double extradataSize,
              double viewHeight, std::string* error)
{
    DxfWriter w(dxf::kFirstCountedHandle);
    w.open(out);
    return writeDrawing(w, scene, textSize, extradataSize, viewHeight, error);
}

bool WriteDxfFile(const Plant& model, const std::string& fileName, double textSize, double extradataSize,
                  double viewHeight, std::string* error)
{
    return WriteDxfFile(DxfSceneOf(model), fileName, textSize, extradataSize, viewHeight, error);
}

double DefaultDxfTextSize(const std::vector<Element*>& elements)
{
    // Example: size measures 50 and 20 give 20. If every element is null, a branch end or a beam,
    // smallest stays infinite and 10000 is returned.
    double smallest = std::numeric_limits<double>::infinity();
    for (const Element* e : elements) {
        if (!e || e->Type() == kBranchEnd || e->Type() == kBeam)
            continue;
        smallest = std::min(smallest, static_cast<double>(e->GetSizeMeasure()));
    }
    return std::isinf(smallest) ? 10000.0 : smallest;
}

// Measures the fine copies, whereas the drawing writes the coarse ones.
double DefaultDxfTextSize(const Plant& model) { return DefaultDxfTextSize(DxfSceneOf(model).fine); }

double DefaultDxfExtradataSize(double defaultTextSize) { return 1.5 * defaultTextSize; }

double FittedDxfViewHeight(const Plant& model)
{
    bool any = false;
    Vec3 lo, hi;
    // Non-finite points are skipped, and the first finite point seeds both corners.
    auto take = [&](const Vec3& p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return;
        if (!any) {
            lo = hi = p;
            any = true;
            return;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    };
    for (std::int32_t i = 0; i < model.ElementCount(); ++i) {
        if (const Element* e = model.GetElement(i)) {
            take(e->Start());
            take(e->EndPoint());
        }
    }
    // Example: points (0,0,0) and (100,20,-30) give sides 100, 20 and 30, so 100. A single point
    // or no finite point gives 0, which becomes 2.
    const double size = any ? std::max({double(hi.x) - lo.x, double(hi.y) - lo.y, double(hi.z) - lo.z}) : 0.0;
    return size > 0.0 ? size : 2.0;
}

std::string DxfFileName(const std::string& chosen) { return NameWithExtension(chosen, {".dxf"}, ".dxf"); }

} // namespace tv
