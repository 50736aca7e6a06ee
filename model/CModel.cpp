#include "model/CModel.h"

void CModel::Clear()
{
    ClearSearchMarkers();
    ClearCategories();
    ClearSupports();
    ClearElements();
}
