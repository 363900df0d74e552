#pragma once

#include "ombrel/records/info/derivatives.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqOptionGreeceField = CTovrReqOptionGreeceField;
static_assert(kWireSize<CPelxaReqOptionGreeceField> == 72);

using CPelxaRspOptionGreeceField = CTovrRspOptionGreeceField;
static_assert(kWireSize<CPelxaRspOptionGreeceField> == 145);

using CPelxaQryChinaOptionEodPricesField = CTovrQryChinaOptionEodPricesField;
static_assert(kWireSize<CPelxaQryChinaOptionEodPricesField> == 67);

using CPelxaChinaOptionEodPricesField = CTovrChinaOptionEodPricesField;
static_assert(kWireSize<CPelxaChinaOptionEodPricesField> == 136);

using CPelxaQryCindexfutureseodPricesField = CTovrQryCindexfutureseodPricesField;
static_assert(kWireSize<CPelxaQryCindexfutureseodPricesField> == 67);

using CPelxaCindexfutureseodPricesField = CTovrCindexfutureseodPricesField;
static_assert(kWireSize<CPelxaCindexfutureseodPricesField> == 129);

}  // namespace OMBRELAPI
