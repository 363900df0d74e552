#pragma once

#include "ombrel/records/info/commodities.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryCommodityFuturesPriceField = CTovrQryCommodityFuturesPriceField;
static_assert(kWireSize<CPelxaQryCommodityFuturesPriceField> == 67);

using CPelxaCommodityFuturesPriceField = CTovrCommodityFuturesPriceField;
static_assert(kWireSize<CPelxaCommodityFuturesPriceField> == 133);

using CPelxaQryGoldSpotPricesField = CTovrQryGoldSpotPricesField;
static_assert(kWireSize<CPelxaQryGoldSpotPricesField> == 67);

using CPelxaGoldSpotPricesField = CTovrGoldSpotPricesField;
static_assert(kWireSize<CPelxaGoldSpotPricesField> == 163);

}  // namespace OMBRELAPI
