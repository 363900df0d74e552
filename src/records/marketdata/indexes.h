#pragma once

#include "ombrel/records/marketdata/indexes.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaIndustryIndexDataField = CTovrIndustryIndexDataField;
static_assert(kWireSize<CPelxaIndustryIndexDataField> == 121);

using CPelxaConceptionIndexDataField = CTovrConceptionIndexDataField;
static_assert(kWireSize<CPelxaConceptionIndexDataField> == 121);

using CPelxaRegionIndexDataField = CTovrRegionIndexDataField;
static_assert(kWireSize<CPelxaRegionIndexDataField> == 105);

using CPelxaStockIndexDataField = CTovrStockIndexDataField;
static_assert(kWireSize<CPelxaStockIndexDataField> == 154);

using CPelxaRapidSecurityIndexDataField = CTovrRapidSecurityIndexDataField;
static_assert(kWireSize<CPelxaRapidSecurityIndexDataField> == 159);

using CPelxaQryIndustryIndexMinKDataField = CTovrQryIndustryIndexMinKDataField;
static_assert(kWireSize<CPelxaQryIndustryIndexMinKDataField> == 76);

using CPelxaIndustryIndexMinKDataField = CTovrIndustryIndexMinKDataField;
static_assert(kWireSize<CPelxaIndustryIndexMinKDataField> == 129);

using CPelxaQryConceptionIndexMinKDataField = CTovrQryConceptionIndexMinKDataField;
static_assert(kWireSize<CPelxaQryConceptionIndexMinKDataField> == 76);

using CPelxaConceptionIndexMinKDataField = CTovrConceptionIndexMinKDataField;
static_assert(kWireSize<CPelxaConceptionIndexMinKDataField> == 129);

using CPelxaQryStockIndexMinKDataField = CTovrQryStockIndexMinKDataField;
static_assert(kWireSize<CPelxaQryStockIndexMinKDataField> == 77);

using CPelxaStockIndexMinKDataField = CTovrStockIndexMinKDataField;
static_assert(kWireSize<CPelxaStockIndexMinKDataField> == 154);

}  // namespace OMBRELAPI
