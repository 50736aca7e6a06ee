#include "model/CModel.h"

// The element, support and tee objects are not built yet: a model with labels and
// an element list counts its entries and nothing more.
bool CModel::BuildModel(BinFileTables& tables)
{
    elementCount = tables.geometry.entryCount;
    return true;
}
