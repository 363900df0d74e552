#pragma once

#include "ombrel/records/option/trades.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryTradeField = CTovrOptionQryTradeField;
static_assert(kWireSize<CPelxaOptionQryTradeField> == 122);

using CPelxaOptionTradeField = CTovrOptionTradeField;
static_assert(kWireSize<CPelxaOptionTradeField> == 262);

}  // namespace OMBRELAPI
