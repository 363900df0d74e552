#pragma once

#include "ombrel/records/info/regions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryRegionInfoField = CTovrQryRegionInfoField;
static_assert(kWireSize<CPelxaQryRegionInfoField> == 40);

using CPelxaRegionDataField = CTovrRegionDataField;
static_assert(kWireSize<CPelxaRegionDataField> == 1054);

using CPelxaQryRegionConstituentsInfoField = CTovrQryRegionConstituentsInfoField;
static_assert(kWireSize<CPelxaQryRegionConstituentsInfoField> == 39);

using CPelxaRegionConstituentsDataField = CTovrRegionConstituentsDataField;
static_assert(kWireSize<CPelxaRegionConstituentsDataField> == 147);

using CPelxaQryRegionCodeListField = CTovrQryRegionCodeListField;
static_assert(kWireSize<CPelxaQryRegionCodeListField> == 8);

using CPelxaRegionCodeListDataField = CTovrRegionCodeListDataField;
static_assert(kWireSize<CPelxaRegionCodeListDataField> == 636);

}  // namespace OMBRELAPI
