#pragma once

#include "ombrel/records/info/conceptions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryConceptionInfoField = CTovrQryConceptionInfoField;
static_assert(kWireSize<CPelxaQryConceptionInfoField> == 40);

using CPelxaConceptionDataField = CTovrConceptionDataField;
static_assert(kWireSize<CPelxaConceptionDataField> == 1327);

using CPelxaQryConceptionConstituentsInfoField = CTovrQryConceptionConstituentsInfoField;
static_assert(kWireSize<CPelxaQryConceptionConstituentsInfoField> == 39);

using CPelxaConceptionConstituentsDataField = CTovrConceptionConstituentsDataField;
static_assert(kWireSize<CPelxaConceptionConstituentsDataField> == 147);

using CPelxaQryConceptionCodeListField = CTovrQryConceptionCodeListField;
static_assert(kWireSize<CPelxaQryConceptionCodeListField> == 8);

using CPelxaConceptionCodeListDataField = CTovrConceptionCodeListDataField;
static_assert(kWireSize<CPelxaConceptionCodeListDataField> == 653);

}  // namespace OMBRELAPI
