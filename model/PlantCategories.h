#pragma once
// The model's categories (piping systems, diameters, materials, ...) and the
// last show/hide and painting choices applied to them.

#include "model/Category.h"
#include "model/PlantResults.h"
#include "model/PlantSupports.h"

#include <vector>

class PlantCategories : public PlantResults, public PlantSupports {
public:
    const std::vector<CategoryPtr>& Categories() const { return categories; }
    // The category with the given fixed title; null when the model has none.
    Category* FindCategory(CategoryTitle kind) const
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

    // Last applied show/hide and painting choices: showHideFlags holds the
    // show/hide "show all" flag, the painting "paint all" flag and "show legend".
    int showHideCategory = -1;
    int paintCategory = -1;
    bool showHideFlags[3] = {true, true, false};
    bool ShowAll() const { return showHideFlags[0]; }
    bool PaintAll() const { return showHideFlags[1]; }
    bool ShowLegend() const { return showHideFlags[2]; }

    // Per element position: whether the element's start node is shown and the
    // node's colour (0x00BBGGRR). Empty until show/hide or painting first ran:
    // every node is then shown in the default grey.
    std::vector<std::uint8_t> nodeShown;
    std::vector<std::int32_t> nodeColours;
    bool NodeShown(std::int32_t i) const
    {
        return i < 0 || static_cast<std::size_t>(i) >= nodeShown.size() || nodeShown[static_cast<std::size_t>(i)] != 0;
    }

protected:
    // A new model starts with everything shown and nothing painted: the last
    // choices named items of the categories that are gone.
    void ClearCategories()
    {
        categories.clear();
        nodeShown.clear();
        nodeColours.clear();
        showHideCategory = -1;
        paintCategory = -1;
        showHideFlags[0] = true;
        showHideFlags[1] = true;
        showHideFlags[2] = false;
    }

    std::vector<CategoryPtr> categories;
};
