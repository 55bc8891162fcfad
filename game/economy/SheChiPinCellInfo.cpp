/*
 * Finds a goods row's details in the tables by id.
 */
#include "economy/SheChiPinCellInfo.h"

#include "economy/SheChiPinManager.h"

const SheChiPinStruct& SheChiPinCellInfo::GetInfo() const { return SheChiPinManager::GetSheChiPinStruct(GoodsId); }
