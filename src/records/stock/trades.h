#pragma once

#include "ombrel/records/stock/trades.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryTradeField = CTovrQryTradeField;
static_assert(kWireSize<CPelxaQryTradeField> == 122);

using CPelxaTradeField = CTovrTradeField;
static_assert(kWireSize<CPelxaTradeField> == 280);

}  // namespace OMBRELAPI
