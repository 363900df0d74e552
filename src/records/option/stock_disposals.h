#pragma once

#include "ombrel/records/option/stock_disposals.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryStockDisposalField = CTovrOptionQryStockDisposalField;
static_assert(kWireSize<CPelxaOptionQryStockDisposalField> == 159);

using CPelxaOptionStockDisposalField = CTovrOptionStockDisposalField;
static_assert(kWireSize<CPelxaOptionStockDisposalField> == 824);

using CPelxaOptionQryStockDisposalActionField = CTovrOptionQryStockDisposalActionField;
static_assert(kWireSize<CPelxaOptionQryStockDisposalActionField> == 126);

using CPelxaOptionStockDisposalActionField = CTovrOptionStockDisposalActionField;
static_assert(kWireSize<CPelxaOptionStockDisposalActionField> == 798);

}  // namespace OMBRELAPI
