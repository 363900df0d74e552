#pragma once

#include "ombrel/records/credit/account_history.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryHistoryCapitalField = CTovrCreditQryHistoryCapitalField;
static_assert(kWireSize<CPelxaCreditQryHistoryCapitalField> == 40);

using CPelxaCreditHistoryCapitalField = CTovrCreditHistoryCapitalField;
static_assert(kWireSize<CPelxaCreditHistoryCapitalField> == 110);

using CPelxaCreditQryHistoryDeliveryField = CTovrCreditQryHistoryDeliveryField;
static_assert(kWireSize<CPelxaCreditQryHistoryDeliveryField> == 327);

using CPelxaCreditHistoryDeliveryField = CTovrCreditHistoryDeliveryField;
static_assert(kWireSize<CPelxaCreditHistoryDeliveryField> == 298);

using CPelxaCreditQryHistoryFundDetailField = CTovrCreditQryHistoryFundDetailField;
static_assert(kWireSize<CPelxaCreditQryHistoryFundDetailField> == 296);

using CPelxaCreditHistoryFundDetailField = CTovrCreditHistoryFundDetailField;
static_assert(kWireSize<CPelxaCreditHistoryFundDetailField> == 314);

using CPelxaCreditQryHistoryHoldField = CTovrCreditQryHistoryHoldField;
static_assert(kWireSize<CPelxaCreditQryHistoryHoldField> == 71);

using CPelxaCreditHistoryHoldField = CTovrCreditHistoryHoldField;
static_assert(kWireSize<CPelxaCreditHistoryHoldField> == 219);

}  // namespace OMBRELAPI
