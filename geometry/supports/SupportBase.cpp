#include "geometry/supports/SupportBase.h"

#include "geometry/supports/SupportDraw.h"
#include "resultsfile/TextCodec.h"

#include <cmath>

using namespace tv;

SupportBase::SupportBase(std::uint32_t code, SupportTextKind texts) : kindCode(code), textKind(texts) {}

void SupportBase::GetInfoText(std::string& out, int language) const
{
    const SupportTexts& t = supportTexts(textKind);
    if (name.empty()) {
        out = pickLanguage(t.unnamed, language);
    } else {
        // The name is put in by hand, so a '%' in it is never read as a format.
        out = pickLanguage(t.named, language);
        const std::size_t at = out.find("%s");
        out.replace(at, 2, ansiToUtf8(name));
    }
    out += ansiToUtf8(resultText);
}

void SupportBase::GetLabelText(std::string& out) const
{
    out = name.empty() ? std::string() : " " + ansiToUtf8(name) + " ";
}

void SupportBase::GetShortName(std::string& out, int language) const
{
    out = pickLanguage(supportTexts(textKind).shortName, language);
}

void SupportBase::SetName(std::string_view ansiName)
{
    name.assign(fixedText(ansiName.data(), std::min<std::size_t>(ansiName.size(), 80)));
}

void SupportBase::SetLabel(const char16_t* text, int length)
{
    int n = 0;
    for (; text && n < 8 && n < length && text[n] != u'\0'; ++n)
        label[n] = text[n];
    for (; n < 9; ++n)
        label[n] = u'\0';
}

void SupportBase::SetSize(float s)
{
    EnsureSymbol();
    size = std::fabs(s) <= kTinyLength ? 10.0f : s;
}

void SupportBase::BuildSymbol(float limit)
{
    symbolPending = true;
    pendingLimit = limit;
}

void SupportBase::EnsureSymbol() const
{
    if (!symbolPending)
        return;
    // Making the symbol is the support's own state catching up with what was
    // asked for; the flag goes first so that the build's own queries and moves
    // do not start it again.
    symbolPending = false;
    const_cast<SupportBase*>(this)->MakeSymbol(pendingLimit);
}

void SupportBase::Move(const SVec3& v)
{
    EnsureSymbol();
    MoveSymbol(v);
}

void SupportBase::MoveSymbol(const SVec3& v) { mesh.translateAll(v); }

void SupportBase::SetScale(float k)
{
    EnsureSymbol();
    if (kindCode == kKindForce && indexCount == 0) {
        scale = k;
        return;
    }
    const auto [first, last] = ScaleRange();
    // The rod hanger scales its rods from their lowered place; LowerRods and
    // LiftRods do nothing for the other kinds.
    LowerRods();
    const float k0 = scale;
    if (1.0f / k0 != 1.0f) {
        mesh.scaleAbout(position, 1.0f / k0, first, last);
        ScaleFollowUp(1.0f / k0);
    }
    scale = k;
    mesh.scaleAbout(position, k, first, last);
    ScaleFollowUp(k);
    LiftRods();
}

void SupportBase::MakeSymbol(float /*limit*/)
{
    NormaliseDirection();
    mesh.clear();
    indexCount = 0;
}

void SupportBase::ApplyStoredScale()
{
    // The fresh symbol is at scale 1; scaling it from 1 to the stored scale
    // keeps the user's scale over a rebuild.
    const float k = scale;
    scale = 1.0f;
    SetScale(k);
}

bool SupportBase::Limited(float limit, float factor) const
{
    // The limit is compared with the whole part of factor * size; trunc keeps
    // that defined for sizes beyond the int range.
    return rigidMark != 0 && limit < std::trunc(factor * size);
}

float SupportBase::LimitedSize(float limit) const
{
    return Limited(limit, 2.0f) ? limit / 2.0f : size;
}

SymbolBuilder SupportBase::Builder(SymbolMesh& target) const
{
    SymbolBuilder b(target);
    b.centre = position;
    b.size = size;
    b.axis = direction;
    return b;
}
