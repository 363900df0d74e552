#pragma once

#include "ombrel/records/credit/conditional_orders.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryCondOrderField = CTovrCreditQryCondOrderField;
static_assert(kWireSize<CPelxaCreditQryCondOrderField> == 132);

using CPelxaCreditCondOrderField = CTovrCreditCondOrderField;
static_assert(kWireSize<CPelxaCreditCondOrderField> == 636);

using CPelxaCreditQryCondOrderActionField = CTovrCreditQryCondOrderActionField;
static_assert(kWireSize<CPelxaCreditQryCondOrderActionField> == 62);

using CPelxaCreditCancelCondOrderField = CTovrCreditCancelCondOrderField;
static_assert(kWireSize<CPelxaCreditCancelCondOrderField> == 219);

}  // namespace OMBRELAPI
