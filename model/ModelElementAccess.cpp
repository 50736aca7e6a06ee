/*
 * Answers per-element questions by position: each query fetches the element through the model and
 * gives a zero or empty value when none comes back, while label searches go to the shared
 * LabelIndex instead of scanning elements.
 */
#include "model/ModelElementAccess.h"

#include "geometry/elements/Elements.h"

std::int32_t ModelElementAccess::Type(std::int32_t i) const { return model.ElementType(i); }

std::string_view ModelElementAccess::Label(std::int32_t i) const
{
    const Element* e = model.GetElement(i);
    return e ? std::string_view(e->NarrowLabel()) : std::string_view();
}

// The index matches the first eight characters of a query; an element's label
// has no more, so a longer query equals none.
std::int32_t ModelElementAccess::FindByLabel(std::string_view label) const
{
    // A query of nine or more characters skips Find, which would match on its first eight;
    // "ABCDEFGHI" then yields -1 rather than an element labelled "ABCDEFGH". With several matches
    // the lowest position wins, since matches come in element order.
    const LabelIndex::Matches matches = label.size() <= 8 ? labels.Find(label) : LabelIndex::Matches();
    return matches ? matches.front() : -1;
}

std::vector<std::int32_t> ModelElementAccess::AllWithLabel(std::string_view label) const
{
    if (label.size() > 8)
        return {};
    const LabelIndex::Matches matches = labels.Find(label);
    // Copies the matching positions in ascending order; an empty range gives an empty vector.
    return std::vector<std::int32_t>(matches.begin(), matches.end());
}

std::array<float, 3> ModelElementAccess::StartPoint(std::int32_t i) const
{
    const Element* e = model.GetElement(i);
    if (!e)
        return {};
    return {e->Start().x, e->Start().y, e->Start().z};
}

std::array<float, 3> ModelElementAccess::SymbolDirection(std::int32_t i) const
{
    const Element* e = model.GetElement(i);
    if (!e)
        return {};
    // A bend's symbol points along its end direction; every other element uses its own direction.
    if (e->IsBend()) {
        const float* d = e->GetEndDirection();
        return {d[0], d[1], d[2]};
    }
    return {e->Direction().x, e->Direction().y, e->Direction().z};
}

float ModelElementAccess::Radius(std::int32_t i) const
{
    const Element* e = model.GetElement(i);
    return e ? e->GetRadius() : 0.0f;
}

std::int32_t ModelElementAccess::TeeCode(std::int32_t i) const
{
    const Element* e = model.GetElement(i);
    return e ? e->TeeCode() : 0;
}

bool ModelElementAccess::IsHiddenRigid(std::int32_t i) const
{
    const Element* e = model.GetElement(i);
    return e && e->Type() == tv::kRigid && !e->HasTubeBody();
}

float ModelElementAccess::SelectionAxialLength(int i) const
{
    const Element* e = model.GetElement(i);
    return e ? e->GetAxialLength() : 0.0f;
}

float ModelElementAccess::SelectionEndRadius(int i) const
{
    const Element* e = model.GetElement(i);
    return e ? e->GetEndRadius() : 0.0f;
}

float ModelElementAccess::SelectionSecondSectionValue(int i) const
{
    const Element* e = model.GetElement(i);
    return e ? e->SecondSectionValue() : 0.0f;
}

bool ModelElementAccess::SelectionIsMitred(int i) const
{
    // The cast gives null both for a missing element and for one that is not a bend, so either
    // answers false.
    const auto* b = dynamic_cast<const BendElement*>(model.GetElement(i));
    return b && b->IsMitred();
}
