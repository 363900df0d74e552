#pragma once

#include "ombrel/records/option/conditional_orders.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryCondOrderField = CTovrOptionQryCondOrderField;
static_assert(kWireSize<CPelxaOptionQryCondOrderField> == 141);

using CPelxaOptionCondOrderField = CTovrOptionCondOrderField;
static_assert(kWireSize<CPelxaOptionCondOrderField> == 1016);

using CPelxaOptionQryCancelCondOrderField = CTovrOptionQryCancelCondOrderField;
static_assert(kWireSize<CPelxaOptionQryCancelCondOrderField> == 71);

using CPelxaOptionCancelCondOrderField = CTovrOptionCancelCondOrderField;
static_assert(kWireSize<CPelxaOptionCancelCondOrderField> == 594);

}  // namespace OMBRELAPI
