#pragma once

#include "ombrel/records/info/industries.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryIndustryInfoField = CTovrQryIndustryInfoField;
static_assert(kWireSize<CPelxaQryIndustryInfoField> == 40);

using CPelxaIndustryDataField = CTovrIndustryDataField;
static_assert(kWireSize<CPelxaIndustryDataField> == 1164);

using CPelxaQryIndustryConstituentsInfoField = CTovrQryIndustryConstituentsInfoField;
static_assert(kWireSize<CPelxaQryIndustryConstituentsInfoField> == 39);

using CPelxaIndustryConstituentsDataField = CTovrIndustryConstituentsDataField;
static_assert(kWireSize<CPelxaIndustryConstituentsDataField> == 147);

using CPelxaQryIndustryCodeListField = CTovrQryIndustryCodeListField;
static_assert(kWireSize<CPelxaQryIndustryCodeListField> == 8);

using CPelxaIndustryCodeListDataField = CTovrIndustryCodeListDataField;
static_assert(kWireSize<CPelxaIndustryCodeListDataField> == 653);

using CPelxaQryIndustryClassInfoField = CTovrQryIndustryClassInfoField;
static_assert(kWireSize<CPelxaQryIndustryClassInfoField> == 52);

using CPelxaIndustryClassInfoField = CTovrIndustryClassInfoField;
static_assert(kWireSize<CPelxaIndustryClassInfoField> == 182);

using CPelxaReqQrySWIndustriesClassField = CTovrReqQrySWIndustriesClassField;
static_assert(kWireSize<CPelxaReqQrySWIndustriesClassField> == 81);

using CPelxaSWIndustriesClassField = CTovrSWIndustriesClassField;
static_assert(kWireSize<CPelxaSWIndustriesClassField> == 120);

}  // namespace OMBRELAPI
