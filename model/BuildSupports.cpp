#include "model/CModel.h"

// Supports and loads are not attached yet.
void CModel::BuildSupports(const BinFileTables&) {}
