#pragma once

#include "ombrel/records/credit/ipo.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryIPOInfoField = CTovrCreditQryIPOInfoField;
static_assert(kWireSize<CPelxaCreditQryIPOInfoField> == 32);

using CPelxaCreditIPOInfoField = CTovrCreditIPOInfoField;
static_assert(kWireSize<CPelxaCreditIPOInfoField> == 179);

using CPelxaCreditQryIPOQuotaField = CTovrCreditQryIPOQuotaField;
static_assert(kWireSize<CPelxaCreditQryIPOQuotaField> == 26);

using CPelxaCreditIPOQuotaField = CTovrCreditIPOQuotaField;
static_assert(kWireSize<CPelxaCreditIPOQuotaField> == 62);

using CPelxaCreditQryIPONumberResultField = CTovrCreditQryIPONumberResultField;
static_assert(kWireSize<CPelxaCreditQryIPONumberResultField> == 56);

using CPelxaCreditIPONumberResultField = CTovrCreditIPONumberResultField;
static_assert(kWireSize<CPelxaCreditIPONumberResultField> == 163);

using CPelxaCreditQryIPOMatchNumberResultField = CTovrCreditQryIPOMatchNumberResultField;
static_assert(kWireSize<CPelxaCreditQryIPOMatchNumberResultField> == 87);

using CPelxaCreditIPOMatchNumberResultField = CTovrCreditIPOMatchNumberResultField;
static_assert(kWireSize<CPelxaCreditIPOMatchNumberResultField> == 179);

using CPelxaCreditQryRationalInfoField = CTovrCreditQryRationalInfoField;
static_assert(kWireSize<CPelxaCreditQryRationalInfoField> == 32);

using CPelxaCreditRationalInfoField = CTovrCreditRationalInfoField;
static_assert(kWireSize<CPelxaCreditRationalInfoField> == 177);

}  // namespace OMBRELAPI
