#pragma once

#include "ombrel/records/stock/ipo.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryIPOInfoField = CTovrQryIPOInfoField;
static_assert(kWireSize<CPelxaQryIPOInfoField> == 32);

using CPelxaIPOInfoField = CTovrIPOInfoField;
static_assert(kWireSize<CPelxaIPOInfoField> == 187);

using CPelxaQryIPOQuotaField = CTovrQryIPOQuotaField;
static_assert(kWireSize<CPelxaQryIPOQuotaField> == 26);

using CPelxaIPOQuotaField = CTovrIPOQuotaField;
static_assert(kWireSize<CPelxaIPOQuotaField> == 46);

using CPelxaQryIPONumberResultField = CTovrQryIPONumberResultField;
static_assert(kWireSize<CPelxaQryIPONumberResultField> == 43);

using CPelxaIPONumberResultField = CTovrIPONumberResultField;
static_assert(kWireSize<CPelxaIPONumberResultField> == 146);

using CPelxaQryIPOMatchNumberResultField = CTovrQryIPOMatchNumberResultField;
static_assert(kWireSize<CPelxaQryIPOMatchNumberResultField> == 74);

using CPelxaIPOMatchNumberResultField = CTovrIPOMatchNumberResultField;
static_assert(kWireSize<CPelxaIPOMatchNumberResultField> == 162);

using CPelxaQryRationalInfoField = CTovrQryRationalInfoField;
static_assert(kWireSize<CPelxaQryRationalInfoField> == 32);

using CPelxaRationalInfoField = CTovrRationalInfoField;
static_assert(kWireSize<CPelxaRationalInfoField> == 177);

}  // namespace OMBRELAPI
