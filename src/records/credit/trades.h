#pragma once

#include "ombrel/records/credit/trades.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryTradeField = CTovrCreditQryTradeField;
static_assert(kWireSize<CPelxaCreditQryTradeField> == 122);

using CPelxaCreditTradeField = CTovrCreditTradeField;
static_assert(kWireSize<CPelxaCreditTradeField> == 259);

}  // namespace OMBRELAPI
