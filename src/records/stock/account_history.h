#pragma once

#include "ombrel/records/stock/account_history.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqQryHistoryCapitalField = CTovrReqQryHistoryCapitalField;
static_assert(kWireSize<CPelxaReqQryHistoryCapitalField> == 40);

using CPelxaHistoryCapitalField = CTovrHistoryCapitalField;
static_assert(kWireSize<CPelxaHistoryCapitalField> == 126);

using CPelxaReqQryHistoryDeliveryField = CTovrReqQryHistoryDeliveryField;
static_assert(kWireSize<CPelxaReqQryHistoryDeliveryField> == 327);

using CPelxaHistoryDeliveryField = CTovrHistoryDeliveryField;
static_assert(kWireSize<CPelxaHistoryDeliveryField> == 333);

using CPelxaReqQryHistoryFundDetailField = CTovrReqQryHistoryFundDetailField;
static_assert(kWireSize<CPelxaReqQryHistoryFundDetailField> == 296);

using CPelxaHistoryFundDetailField = CTovrHistoryFundDetailField;
static_assert(kWireSize<CPelxaHistoryFundDetailField> == 314);

using CPelxaReqQryHistoryHoldField = CTovrReqQryHistoryHoldField;
static_assert(kWireSize<CPelxaReqQryHistoryHoldField> == 71);

using CPelxaHistoryHoldField = CTovrHistoryHoldField;
static_assert(kWireSize<CPelxaHistoryHoldField> == 219);

}  // namespace OMBRELAPI
