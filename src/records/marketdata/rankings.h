#pragma once

#include "ombrel/records/marketdata/rankings.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryIndexUpDownTopNDataField = CTovrQryIndexUpDownTopNDataField;
static_assert(kWireSize<CPelxaQryIndexUpDownTopNDataField> == 18);

using CPelxaIndexUpDownTopNDataField = CTovrIndexUpDownTopNDataField;
static_assert(kWireSize<CPelxaIndexUpDownTopNDataField> == 93);

using CPelxaIndexHottestTopNDataField = CTovrIndexHottestTopNDataField;
static_assert(kWireSize<CPelxaIndexHottestTopNDataField> == 80);

using CPelxaIndexRankNDataField = CTovrIndexRankNDataField;
static_assert(kWireSize<CPelxaIndexRankNDataField> == 421);

using CPelxaStockHeaderDataField = CTovrStockHeaderDataField;
static_assert(kWireSize<CPelxaStockHeaderDataField> == 132);

}  // namespace OMBRELAPI
