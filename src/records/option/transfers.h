#pragma once

#include "ombrel/records/option/transfers.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryFundTransferDetailField = CTovrOptionQryFundTransferDetailField;
static_assert(kWireSize<CPelxaOptionQryFundTransferDetailField> == 34);

using CPelxaOptionFundTransferDetailField = CTovrOptionFundTransferDetailField;
static_assert(kWireSize<CPelxaOptionFundTransferDetailField> == 264);

using CPelxaOptionQryPositionTransferDetailField = CTovrOptionQryPositionTransferDetailField;
static_assert(kWireSize<CPelxaOptionQryPositionTransferDetailField> == 75);

using CPelxaOptionPositionTransferDetailField = CTovrOptionPositionTransferDetailField;
static_assert(kWireSize<CPelxaOptionPositionTransferDetailField> == 259);

using CPelxaOptionQryStockPositionTransferDetailField = CTovrOptionQryStockPositionTransferDetailField;
static_assert(kWireSize<CPelxaOptionQryStockPositionTransferDetailField> == 74);

using CPelxaOptionStockPositionTransferDetailField = CTovrOptionStockPositionTransferDetailField;
static_assert(kWireSize<CPelxaOptionStockPositionTransferDetailField> == 339);

}  // namespace OMBRELAPI
