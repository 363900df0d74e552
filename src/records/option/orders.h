#pragma once

#include "ombrel/records/option/orders.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryOrderField = CTovrOptionQryOrderField;
static_assert(kWireSize<CPelxaOptionQryOrderField> == 189);

using CPelxaOptionOrderField = CTovrOptionOrderField;
static_assert(kWireSize<CPelxaOptionOrderField> == 918);

using CPelxaOptionQryCancelOrderField = CTovrOptionQryCancelOrderField;
static_assert(kWireSize<CPelxaOptionQryCancelOrderField> == 135);

using CPelxaOptionCancelOrderField = CTovrOptionCancelOrderField;
static_assert(kWireSize<CPelxaOptionCancelOrderField> == 802);

using CPelxaOptionQryOrderFundDetailField = CTovrOptionQryOrderFundDetailField;
static_assert(kWireSize<CPelxaOptionQryOrderFundDetailField> == 83);

using CPelxaOptionOrderFundDetailField = CTovrOptionOrderFundDetailField;
static_assert(kWireSize<CPelxaOptionOrderFundDetailField> == 301);

}  // namespace OMBRELAPI
