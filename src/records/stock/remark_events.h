#pragma once

#include "ombrel/records/stock/remark_events.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaInputRemarkEventField = CTovrInputRemarkEventField;
static_assert(kWireSize<CPelxaInputRemarkEventField> == 589);

using CPelxaRspInputRemarkEventField = CTovrRspInputRemarkEventField;
static_assert(kWireSize<CPelxaRspInputRemarkEventField> == 607);

using CPelxaUpdateRemarkEventField = CTovrUpdateRemarkEventField;
static_assert(kWireSize<CPelxaUpdateRemarkEventField> == 607);

using CPelxaRspUpdateRemarkEventField = CTovrRspUpdateRemarkEventField;
static_assert(kWireSize<CPelxaRspUpdateRemarkEventField> == 607);

using CPelxaDeleteRemarkEventField = CTovrDeleteRemarkEventField;
static_assert(kWireSize<CPelxaDeleteRemarkEventField> == 62);

using CPelxaRspDeleteRemarkEventField = CTovrRspDeleteRemarkEventField;
static_assert(kWireSize<CPelxaRspDeleteRemarkEventField> == 31);

using CPelxaQryRemarkEventField = CTovrQryRemarkEventField;
static_assert(kWireSize<CPelxaQryRemarkEventField> == 120);

using CPelxaRemarkEventField = CTovrRemarkEventField;
static_assert(kWireSize<CPelxaRemarkEventField> == 611);

}  // namespace OMBRELAPI
