#pragma once

#include "ombrel/records/info/share_prices.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqQryStockDayQuotationField = CTovrReqQryStockDayQuotationField;
static_assert(kWireSize<CPelxaReqQryStockDayQuotationField> == 59);

using CPelxaStockDayQuotationField = CTovrStockDayQuotationField;
static_assert(kWireSize<CPelxaStockDayQuotationField> == 216);

using CPelxaQryGGTEODPricesField = CTovrQryGGTEODPricesField;
static_assert(kWireSize<CPelxaQryGGTEODPricesField> == 28);

using CPelxaGGTEODPricesField = CTovrGGTEODPricesField;
static_assert(kWireSize<CPelxaGGTEODPricesField> == 165);

using CPelxaQryPriceDistributionInfoField = CTovrQryPriceDistributionInfoField;
static_assert(kWireSize<CPelxaQryPriceDistributionInfoField> == 66);

using CPelxaPriceDistributionDataField = CTovrPriceDistributionDataField;
static_assert(kWireSize<CPelxaPriceDistributionDataField> == 1090);

using CPelxaQryPriceExtremumInfoField = CTovrQryPriceExtremumInfoField;
static_assert(kWireSize<CPelxaQryPriceExtremumInfoField> == 67);

using CPelxaPriceExtremumDataField = CTovrPriceExtremumDataField;
static_assert(kWireSize<CPelxaPriceExtremumDataField> == 96);

using CPelxaQryHistoryFundsFlowInfoField = CTovrQryHistoryFundsFlowInfoField;
static_assert(kWireSize<CPelxaQryHistoryFundsFlowInfoField> == 58);

using CPelxaHistoryFundsFlowDataField = CTovrHistoryFundsFlowDataField;
static_assert(kWireSize<CPelxaHistoryFundsFlowDataField> == 173);

}  // namespace OMBRELAPI
