#pragma once

#include "ombrel/records/credit/orders.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryOrderField = CTovrCreditQryOrderField;
static_assert(kWireSize<CPelxaCreditQryOrderField> == 159);

using CPelxaCreditOrderField = CTovrCreditOrderField;
static_assert(kWireSize<CPelxaCreditOrderField> == 566);

using CPelxaCreditQryOrderActionField = CTovrCreditQryOrderActionField;
static_assert(kWireSize<CPelxaCreditQryOrderActionField> == 126);

using CPelxaCreditCancelOrderField = CTovrCreditCancelOrderField;
static_assert(kWireSize<CPelxaCreditCancelOrderField> == 390);

}  // namespace OMBRELAPI
