/*
 * Builds the info text shown for one node: a heading with its label, its shown coordinates, one
 * line for each displacement and acceleration form that has a value at the node, the chosen
 * break's item name, and the info text of each support standing at the node's element start.
 * Everything is appended to one string with kBreak between lines; language 1 gives English, any
 * other value Russian.
 */
#include "model/Plant.h"
#include "model/info/InfoFormat.h"
#include "model/info/InfoText.h"
#include "resultsfile/TextCodec.h"

namespace tv {

using namespace info;

namespace {

// One line of a displacement-like form: its name and the node's translations.
void AppendFormLines(std::string& out, const VectorForms& set, std::int32_t node)
{
    for (const VectorForm& form : set.forms) {
        // A form with no value at this node gives null and writes no line, so only forms holding
        // data for the node are listed.
        const float* v = form.At(node);
        if (!v)
            continue;
        out += PadLeft(form.name, 36) + ":  " + Fixed(v[0], 6, 2) + "    " + Fixed(v[1], 6, 2) + "    " +
               Fixed(v[2], 6, 2);
        out += kBreak;
    }
}

// The break text of the node in the chosen break: the name of its item.
std::string BreakText(const Plant& model, std::int32_t node, std::int32_t chosen)
{
    const auto& breaks = model.Breaks();
    // A negative, out-of-range or empty chosen break gives an empty name; otherwise the first item
    // whose element is the node is used.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= breaks.size() || !breaks[chosen])
        return std::string();
    for (const auto& item : breaks[chosen]->items)
        if (item && item->element == node)
            return item->name;
    return std::string();
}

} // namespace

std::string NodeInfoText(const Plant& model, std::int32_t node, int language, std::int32_t chosenBreak)
{
    const Element* e = model.GetElement(node);
    // An unknown node gives an empty text.
    if (!e)
        return std::string();
    const bool english = language == 1;
    std::string out;
    out += english ? "\t\tLabel of node : " : "\t\tМетка узла : ";
    out += NodeLabelText(model, node);
    out += kBreak;
    out += kBreak;
    out += "                        X           Y           Z";
    out += kBreak;
    std::array<double, 3> p{};
    ShownNodePosition(model, node, p);
    out += english ? "Coordinates node :" : "Координаты узла :";
    out += Fixed(p[0], 10, 2) + "  " + Fixed(p[1], 10, 2) + "  " + Fixed(p[2], 10, 2);
    out += kBreak;
    out += kBreak;

    // The dX dY dZ header is written only with displacement forms; acceleration lines follow under
    // the same columns without a header of their own.
    if (model.Displacements().HasForms()) {
        out += "\t\t\t\t         dX        dY        dZ";
        out += kBreak;
        AppendFormLines(out, model.Displacements(), node);
    }
    if (model.Accelerations().HasForms())
        AppendFormLines(out, model.Accelerations(), node);

    // The break line appears whenever the model has breaks and one is chosen, even when the node
    // has no item and the name is empty.
    if (!model.Breaks().empty() && chosenBreak >= 0) {
        out += "\r\n\tHELB STRESS: ";
        out += BreakText(model, node, chosenBreak);
        out += kBreak;
    }

    out += kBreak;
    bool first = true;
    const Vec3& at = e->Start();
    for (const auto& s : model.Supports()) {
        const SVec3 q = s->Position();
        // A support counts only when its position equals the element start exactly, with no
        // tolerance.
        if (q.x != at.x || q.y != at.y || q.z != at.z)
            continue;
        // The heading is written once, before the first matching support, and not at all when none
        // matches.
        if (first) {
            out += english ? "             Extra Data :" : " Опорно-подвесная система :";
            out += kBreak;
            out += Repeat('~', 29);
            out += kBreak;
            out += kBreak;
            first = false;
        }
        std::string text;
        // Supports take 1 for English and 2 for Russian, unlike this function's own language
        // parameter.
        s->GetInfoText(text, english ? 1 : 2);
        out += text;
    }
    return out;
}

} // namespace tv
