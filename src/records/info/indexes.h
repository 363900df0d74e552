#pragma once

#include "ombrel/records/info/indexes.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryIndexDescriptionInfoField = CTovrQryIndexDescriptionInfoField;
static_assert(kWireSize<CPelxaQryIndexDescriptionInfoField> == 39);

using CPelxaIndexDescriptionDataField = CTovrIndexDescriptionDataField;
static_assert(kWireSize<CPelxaIndexDescriptionDataField> == 372);

using CPelxaReqQryIndexDayQuotationField = CTovrReqQryIndexDayQuotationField;
static_assert(kWireSize<CPelxaReqQryIndexDayQuotationField> == 58);

using CPelxaIndexDayQuotationField = CTovrIndexDayQuotationField;
static_assert(kWireSize<CPelxaIndexDayQuotationField> == 155);

using CPelxaQryAIndexValuationField = CTovrQryAIndexValuationField;
static_assert(kWireSize<CPelxaQryAIndexValuationField> == 58);

using CPelxaAIndexValuationField = CTovrAIndexValuationField;
static_assert(kWireSize<CPelxaAIndexValuationField> == 286);

using CPelxaReqQrySWSIndexDataField = CTovrReqQrySWSIndexDataField;
static_assert(kWireSize<CPelxaReqQrySWSIndexDataField> == 57);

using CPelxaSWSIndexDataField = CTovrSWSIndexDataField;
static_assert(kWireSize<CPelxaSWSIndexDataField> == 187);

using CPelxaQryIndexConstituentsInfoField = CTovrQryIndexConstituentsInfoField;
static_assert(kWireSize<CPelxaQryIndexConstituentsInfoField> == 39);

using CPelxaIndexConstituentsDataField = CTovrIndexConstituentsDataField;
static_assert(kWireSize<CPelxaIndexConstituentsDataField> == 147);

using CPelxaQrySWSCodeListField = CTovrQrySWSCodeListField;
static_assert(kWireSize<CPelxaQrySWSCodeListField> == 8);

using CPelxaSWSCodeListDataField = CTovrSWSCodeListDataField;
static_assert(kWireSize<CPelxaSWSCodeListDataField> == 653);

}  // namespace OMBRELAPI
