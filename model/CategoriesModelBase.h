#pragma once
// The model's categories (piping systems, diameters, materials, ...).

#include "model/ResultBaseModel.h"
#include "model/SupportsBaseModel.h"

class CCategoriesModelBase : public CResultBaseModel, public CSupportsBaseModel {
protected:
    void ClearCategories() {}
};
