#pragma once

#include "ombrel/records/marketdata/derived.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Asks for special market data.
struct CPelxaInquirySpecialMarketDataField {
    char Char1;
    char Text2[31];
};
static_assert(kWireSize<CPelxaInquirySpecialMarketDataField> == 32);

using CPelxaSpecialMarketDataField = CTovrSpecialMarketDataField;
static_assert(kWireSize<CPelxaSpecialMarketDataField> == 107);

using CPelxaFundsFlowMarketDataField = CTovrFundsFlowMarketDataField;
static_assert(kWireSize<CPelxaFundsFlowMarketDataField> == 237);

using CPelxaEffectPriceMarketDataField = CTovrEffectPriceMarketDataField;
static_assert(kWireSize<CPelxaEffectPriceMarketDataField> == 69);

using CPelxaEffectVolumeMarketDataField = CTovrEffectVolumeMarketDataField;
static_assert(kWireSize<CPelxaEffectVolumeMarketDataField> == 69);

using CPelxaEffectOrderDetailField = CTovrEffectOrderDetailField;
static_assert(kWireSize<CPelxaEffectOrderDetailField> == 92);

using CPelxaEffectTradeDetailField = CTovrEffectTradeDetailField;
static_assert(kWireSize<CPelxaEffectTradeDetailField> == 90);

}  // namespace OMBRELAPI
