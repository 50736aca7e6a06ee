/*
 * Adapts the plant's element list to two interfaces, the one the result reading uses and the one
 * the selection uses, so both read the same elements; most selection calls forward to the
 * result-side methods, and label searches go through the given label index.
 */
#pragma once
// The model's element list as the result reading and the selection see it.

#include "model/PlantElements.h"
#include "model/LabelIndex.h"
#include "model/ResultElements.h"
#include "model/SelectionModel.h"

class ModelElementAccess : public ResultElementAccess, public ISelectionModel {
public:
    ModelElementAccess(const PlantElements& model, const LabelIndex& labels) : model(model), labels(labels) {}

    // ResultElementAccess
    std::int32_t Count() const override { return model.ElementCount(); }
    std::int32_t Type(std::int32_t i) const override;
    std::string_view Label(std::int32_t i) const override;
    std::array<float, 3> StartPoint(std::int32_t i) const override;
    std::array<float, 3> SymbolDirection(std::int32_t i) const override;
    float Radius(std::int32_t i) const override;
    std::int32_t TeeCode(std::int32_t i) const override;
    bool IsHiddenRigid(std::int32_t i) const override;
    // From the model's label index instead of a search through every element.
    std::int32_t FindByLabel(std::string_view label) const override;
    std::vector<std::int32_t> AllWithLabel(std::string_view label) const override;

    // ISelectionModel
    int SelectionElementCount() const override { return model.ElementCount(); }
    int SelectionElementType(int i) const override { return Type(i); }
    // Copies the label view into an owned string, since the selection interface returns strings.
    std::string SelectionLabel(int i) const override { return std::string(Label(i)); }
    float SelectionAxialLength(int i) const override;
    float SelectionRadius(int i) const override { return Radius(i); }
    float SelectionEndRadius(int i) const override;
    float SelectionSecondSectionValue(int i) const override;
    bool SelectionIsMitred(int i) const override;

private:
    // Held by reference and not owned: the model and the index must outlive this object.
    const PlantElements& model;
    const LabelIndex& labels;
};
