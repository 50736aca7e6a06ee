/*
 * Turns the supports of a loaded model into the batch tool's JSON objects and the per-kind counts
 * of info. supportJson gathers one support's fields under fixed keys. It uses supportClassName for
 * the class name, labelText for the UTF-16 label and jsonFloat for the numbers. printSupportCounts
 * tallies the supports by kind code and names each code through kindName.
 */
#include "app/cli/SupportJson.h"

#include "app/cli/JsonNumbers.h"
#include "geometry/supports/Supports.h"
#include "resultsfile/TextCodec.h"

#include <cstdio>
#include <map>
#include <typeinfo>

namespace tv {

using nlohmann::ordered_json;

namespace {

ordered_json triple(const SVec3& v) { return ordered_json::array({jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)}); }

// The support's label (UTF-16, up to 8 characters) as UTF-8.
std::string labelText(const char16_t* label)
{
    std::string out;
    // Stops at the first NUL or after 8 units, so a full 8-character label needs no terminator.
    for (int i = 0; i < 8 && label[i] != 0; ++i) {
        const char32_t c = label[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c >= 0xd800 && c <= 0xdfff) {
            out += '?';  // a lone surrogate has no UTF-8 form
        } else {
            // The remaining values up to 0xFFFF take three bytes, with the top four bits in the
            // lead byte.
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

const char* kindName(std::uint32_t kind)
{
    switch (kind) {
    case kKindAnchor: return "anchor";
    case kKindDamper: return "damper";
    case kKindLocalWeight: return "local weight";
    case kKindSpring: return "spring and constant hangers and supports";
    case kKindForce: return "force";
    case kKindGap: return "gap";
    case kKindSupportAsAnchor: return "support acting as anchor";
    case kKindSnubber: return "snubber";
    case kKindRodHanger: return "rod hanger";
    case kKindSliding: return "sliding";
    case kKindGuide: return "guide";
    case kKindRestraint: return "restraint";
    case kKindWeld: return "weld";
    case kKindMovementIndicator: return "movement indicator";
    case kKindRigidStrut: return "rigid strut";
    // Codes without a case still get a name, so every counted kind prints a line.
    default: return "support";
    }
}

} // namespace

const char* supportClassName(const SupportBase& s)
{
    const std::type_info& t = typeid(s);
    static const std::pair<const std::type_info*, const char*> names[] = {
        {&typeid(AnchorSpt), "AncerSpt"},
        {&typeid(SupportAsAnchorSpt), "SuppAsAncerSpt"},
        {&typeid(SuppSpt), "SuppSpt"},
        {&typeid(DamperSpt), "DamperSpt"},
        {&typeid(ForceSpt), "ForceSpt"},
        {&typeid(ForceBINSpt), "ForceBINSpt"},
        {&typeid(MassSpt), "MassSpt"},
        {&typeid(HangerSpt), "HangerSpt"},
        {&typeid(ConstHangerSpt), "ConstHangerSpt"},
        {&typeid(SHangerSpt), "SHangerSpt"},
        {&typeid(SConstHangerSpt), "SConstHangerSpt"},
        {&typeid(GapSpt), "GapSpt"},
        {&typeid(SnubberSpt), "SnabSpt"},
        {&typeid(RodhSpt), "RodhSpt"},
        {&typeid(SlidSpt), "SlidSpt"},
        {&typeid(GuidSpt), "GuidSpt"},
        {&typeid(RstrSpt), "RstrSpt"},
        {&typeid(WeldSpt), "WeldSpt"},
        {&typeid(MovementIndicatorSpt), "ToutSpt"},
        {&typeid(StrtSpt), "StrtSpt"},
    };
    // Exact type_info equality, so a support whose type is not in the table, even one derived from
    // a listed class, gets "SupportBase".
    for (const auto& [type, name] : names)
        if (*type == t)
            return name;
    return "SupportBase";
}

ordered_json supportJson(const SupportBase& s)
{
    // ordered_json keeps the keys in the order they are set here, which is the order they appear
    // in the dump.
    ordered_json o;
    o["index"] = s.Index();
    o["class"] = supportClassName(s);
    o["kind"] = s.KindCode();
    o["label"] = labelText(s.Label());
    o["position"] = triple(s.Position());
    o["direction"] = triple(s.Direction());
    o["size"] = jsonFloat(s.Size());
    o["name"] = ansiToUtf8(s.Name());
    o["seismic"] = s.SeismicValue();
    o["status"] = s.Faulty();
    o["resultText"] = ansiToUtf8(s.ResultText());
    return o;
}

void printSupportCounts(const Plant& model, std::ostream& out)
{
    // A std::map, so the kinds print in ascending code order, each once, with how many supports
    // share it.
    std::map<std::uint32_t, int> counts;
    for (const auto& s : model.Supports())
        ++counts[s->KindCode()];
    // The total comes from SupportCount, not from the tally below.
    out << "supports: " << model.SupportCount() << "\n";
    for (const auto& [kind, n] : counts) {
        char code[16];
        // At least four hex digits: kind 0x12 prints as 0x0012.
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(kind));
        out << "  " << code << " " << kindName(kind) << ": " << n << "\n";
    }
}

} // namespace tv
