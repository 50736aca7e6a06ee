#pragma once
// The model's categories (piping systems, diameters, materials, ...) and the
// last show/hide and painting choices applied to them.

#include "model/Category.h"
#include "model/ResultBaseModel.h"
#include "model/SupportsBaseModel.h"

#include <vector>

class CCategoriesModelBase : public CResultBaseModel, public CSupportsBaseModel {
public:
    const std::vector<CategoryPtr>& Categories() const { return categories; }
    // The category with the given fixed title; null when the model has none.
    CATEGORY* FindCategory(CategoryTitle kind) const
    {
        for (const auto& c : categories)
            if (c->Kind() == kind)
                return c.get();
        return nullptr;
    }
    // Renames the categories in the current text language.
    void UpdateCategoryTitles()
    {
        for (auto& c : categories)
            c->UpdateTitle();
    }

    // Last applied show/hide and painting choices.
    int showHideCategory = -1;
    int paintCategory = -1;
    bool showHideFlags[3] = {true, true, false};

protected:
    void ClearCategories() { categories.clear(); }

    std::vector<CategoryPtr> categories;
};
