#pragma once
// The result sets of the selected load case.

#include "model/ElementBaseModel.h"

class CResultBaseModel : public CElementBaseModel {
public:
    // The flag that says support results were read from the file.
    bool supportResultsRead = false;
};
