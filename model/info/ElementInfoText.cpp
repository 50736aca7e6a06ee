/*
 * Builds the element text of the information window. It starts with a header holding both labels
 * and the kind name, followed by the coordinates of the two end nodes. A bend also gets its
 * tangent intersection point. Then come one line per category, a valve's name, and, when stress
 * tables are loaded and the kind takes stresses, a stress table. Every number goes through Fixed
 * and every field is padded by characters, so UTF-8 labels keep the columns aligned.
 */
#include "geometry/elements/BendElement.h"
#include "geometry/elements/ValveElement.h"
#include "model/Plant.h"
#include "model/info/InfoFormat.h"
#include "model/info/InfoText.h"
#include "resultsfile/TextCodec.h"

#include <algorithm>
#include <cmath>

namespace tv {

using namespace info;

namespace {

// The kind's name after the two labels; kinds above 12 have none.
const char* KindName(int kind, bool mitred)
{
    // The mitred flag matters only for the two bend kinds; every kind not listed gets no name.
    switch (kind) {
    case kBranchEnd: return "( From )";
    case kPipe:
    case kJacketPipe: return "( Pipe )";
    case kBend:
    case kJacketBend: return mitred ? "( Miter )" : "( Bend )";
    case kBeam: return "( Beam )";
    case kReducer:
    case kJacketReducer: return "( Reducer )";
    case kValve: return "( Valve )";
    case kExpansionJoint: return "( Expansion joint )";
    case kRigid: return "( Rigid )";
    case kFlexible: return "( Flex )";
    case kColdSpring: return "( Cold Spr. )";
    default: return "";
    }
}

// The three fields have the same widths as the X, Y and Z columns of the coordinates header.
std::string Coordinates(const std::array<double, 3>& p)
{
    return Fixed(p[0], 10, 2) + "  " + Fixed(p[1], 10, 2) + "  " + Fixed(p[2], 10, 2);
}

// Writes one line per category: the title cut or padded to 32 characters, then the item name.
// Element values count from 1 into itemNames, so 0, negative or too-large values show the
// undefined mark.
void AppendCategories(std::string& out, const Plant& model, std::int32_t element, bool english)
{
    for (const auto& c : model.Categories()) {
        if (!c)
            continue;
        out += PadCut(c->Title(), 32) + ": ";
        const std::size_t at = static_cast<std::size_t>(element);
        // An element beyond the stored values counts as 0, which shows as undefined.
        const int value = at < c->elementValues.size() ? c->elementValues[at] : 0;
        if (value >= 1 && value <= c->ItemCount())
            out += c->itemNames[static_cast<std::size_t>(value - 1)];
        else
            out += english ? "< UNDEFINED >" : "< НЕ ОПРЕДЕЛЁН >";
        out += kBreak;
    }
}

void AppendStresses(std::string& out, const Plant& model, std::int32_t element, std::int32_t end,
                    const std::string& startLabel, const std::string& endLabel, bool english)
{
    const StressRecords& records = model.ElementStresses();
    const auto& tables = model.StressTables();
    if (!records.Has(element)) {
        // Without records of its own the element shows the stress at its end
        // node, which the next element holds as its begin stress.
        out += english ? "          Stresses (" : "        Напряжения (";
        out += startLabel + " - " + endLabel;
        out += english ? ") :\t     Calc.\tAllow." : ") :\t     Расч.\tДопуск.";
        out += kBreak;
        out += Repeat('~', 69);
        out += kBreak;
        for (std::size_t k = 0; k < tables.size(); ++k) {
            // Column 0 is shown as the calculated value and column 3 as the allowable value, with
            // three decimals; tables with no record at the node are skipped.
            const StressRecord* r = records.At(end, static_cast<std::int32_t>(k));
            if (!r)
                continue;
            out += PadLeft(tables[k].title, 32) + ":" + Fixed((*r)[0], 10, 3) + "   " + Fixed((*r)[3], 10, 3);
            out += kBreak;
        }
        return;
    }
    // The header columns stand over the five 12-character fields written below.
    if (english)
        out += "       Stresses ( " + startLabel + " - " + endLabel +
               " ) :      Strs1.      Strs2.      Strs3.      Allow.       FS";
    else
        out += "       Напряжения ( " + startLabel + "-" + endLabel +
               " ) :    В начале.    В конце.   Посередине.   Допуск.      FS";
    out += kBreak;
    out += Repeat('~', 97);
    out += kBreak;
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const StressRecord* r = records.At(element, static_cast<std::int32_t>(k));
        if (!r)
            continue;
        // FS is the largest of the three stresses divided by the allowable value. For example,
        // stresses 80, 120 and 95 with an allowable of 100 give an FS of 1.2.
        const float largest = std::max({(*r)[0], (*r)[1], (*r)[2]});
        const float fs = largest / (*r)[3];
        out += PadLeft(tables[k].title, 32) + ":" + Fixed((*r)[0], 12, 4) + Fixed((*r)[1], 12, 4) +
               Fixed((*r)[2], 12, 4) + Fixed((*r)[3], 12, 4) + Fixed(fs, 12, 4);
        // Overstressed: FS away from 1 by at least the zero test (NaN counts too).
        if (!(std::fabs(fs) - 1.0f < kResultZero))
            out += "  !";
        out += kBreak;
    }
}

} // namespace

std::string ElementInfoText(const Plant& model, std::int32_t start, std::int32_t end, int language)
{
    const Element* e = model.GetElement(start);
    const Element* last = model.GetElement(end);
    if (!e || !last)
        return std::string();
    const bool english = language == 1;
    // When the start is a branch end, the kind, the bend data and the valve data all come from the
    // end element, so the header names the real element.
    const int kind = e->Type() == kBranchEnd ? last->Type() : e->Type();
    const Element* kindElement = e->Type() == kBranchEnd ? last : e;
    const auto* bend = dynamic_cast<const BendElement*>(kindElement);
    const std::string startLabel = NodeLabelText(model, start);
    const std::string endLabel = NodeLabelText(model, end);

    std::string out;
    out += english ? "\tSelected element: " : "\tВыбранный элемент: ";
    out += startLabel + " - " + endLabel + "  ";
    out += KindName(kind, bend && bend->IsMitred());
    out += kBreak;
    out += kBreak;

    // Only the start label is tested here; a label longer than six characters moves the header
    // four spaces right.
    if (CharCount(startLabel) > 6)
        out += "    ";
    out += english ? "   Coordinates :       X           Y           Z" : "   Координаты  :       X           Y           Z";
    out += kBreak;
    out += Repeat('~', 60);
    out += kBreak;
    std::array<double, 3> p{};
    // The results are ignored because both nodes were checked at the top, so p is always filled.
    ShownNodePosition(model, start, p);
    out += (english ? "   node (" : "   узел (") + startLabel + ") :\t" + Coordinates(p);
    out += kBreak;
    ShownNodePosition(model, end, p);
    out += (english ? "   node (" : "   узел (") + endLabel + ") :\t" + Coordinates(p);

    if (kind == kBend && bend) {
        out += kBreak;
        out += kBreak;
        out += english ? "Cross point" : "Точка пересечения";
        out += kBreak;
        // The intersection point is in model coordinates, so it gets the same offset that
        // ShownNodePosition adds to the nodes.
        const Vec3* x = bend->GetIntersectionPoint();
        const std::array<double, 3> cross{static_cast<double>(x->x) + model.shift[0],
                                          static_cast<double>(x->y) + model.shift[1],
                                          static_cast<double>(x->z) + model.shift[2]};
        out += (english ? "   coordinates :\t" : "   касательных :\t") + Coordinates(cross);
    }

    out += kBreak;
    out += kBreak;
    AppendCategories(out, model, start, english);

    if (kind == kValve) {
        // An empty name writes nothing; otherwise at most 80 bytes of the name are converted to
        // UTF-8.
        if (const auto* valve = dynamic_cast<const ValveElement*>(kindElement); valve && valve->Name()[0] != '\0') {
            out += ansiToUtf8(fixedText(valve->Name(), 80));
            out += kBreak;
        }
    }

    out += kBreak;
    out += kBreak;
    // Without loaded stress tables, or for a kind that takes no stresses, the text ends after the
    // category and valve lines.
    if (model.StressTableCount() > 0 && isStressType(kind)) {
        AppendStresses(out, model, start, end, startLabel, endLabel, english);
        out += kBreak;
        out += kBreak;
    }
    return out;
}

} // namespace tv
