#pragma once

#include "ombrel/records/credit/order_history.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryHistoryOrderEXField = CTovrCreditQryHistoryOrderEXField;
static_assert(kWireSize<CPelxaCreditQryHistoryOrderEXField> == 72);

using CPelxaCreditHistoryOrderEXField = CTovrCreditHistoryOrderEXField;
static_assert(kWireSize<CPelxaCreditHistoryOrderEXField> == 649);

using CPelxaCreditQryHistoryTradeEXField = CTovrCreditQryHistoryTradeEXField;
static_assert(kWireSize<CPelxaCreditQryHistoryTradeEXField> == 72);

using CPelxaCreditHistoryTradeEXField = CTovrCreditHistoryTradeEXField;
static_assert(kWireSize<CPelxaCreditHistoryTradeEXField> == 291);

}  // namespace OMBRELAPI
