#pragma once

#include "ombrel/records/info/funds.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryChinaClosedFundField = CTovrQryChinaClosedFundField;
static_assert(kWireSize<CPelxaQryChinaClosedFundField> == 58);

using CPelxaChinaClosedFundField = CTovrChinaClosedFundField;
static_assert(kWireSize<CPelxaChinaClosedFundField> == 180);

using CPelxaQryChinaHedgeFundField = CTovrQryChinaHedgeFundField;
static_assert(kWireSize<CPelxaQryChinaHedgeFundField> == 58);

using CPelxaChinaHedgeFundField = CTovrChinaHedgeFundField;
static_assert(kWireSize<CPelxaChinaHedgeFundField> == 93);

using CPelxaQryChinaMutualFundField = CTovrQryChinaMutualFundField;
static_assert(kWireSize<CPelxaQryChinaMutualFundField> == 58);

using CPelxaChinaMutualFundField = CTovrChinaMutualFundField;
static_assert(kWireSize<CPelxaChinaMutualFundField> == 133);

using CPelxaQryChinaMFDividendField = CTovrQryChinaMFDividendField;
static_assert(kWireSize<CPelxaQryChinaMFDividendField> == 58);

using CPelxaChinaMFDividendField = CTovrChinaMFDividendField;
static_assert(kWireSize<CPelxaChinaMFDividendField> == 319);

using CPelxaQryChinaMutualFundTrackingIndexField = CTovrQryChinaMutualFundTrackingIndexField;
static_assert(kWireSize<CPelxaQryChinaMutualFundTrackingIndexField> == 41);

using CPelxaChinaMutualFundTrackingIndexField = CTovrChinaMutualFundTrackingIndexField;
static_assert(kWireSize<CPelxaChinaMutualFundTrackingIndexField> == 71);

using CPelxaQryChinaMutualFundFloatShareField = CTovrQryChinaMutualFundFloatShareField;
static_assert(kWireSize<CPelxaQryChinaMutualFundFloatShareField> == 59);

using CPelxaChinaMutualFundFloatShareField = CTovrChinaMutualFundFloatShareField;
static_assert(kWireSize<CPelxaChinaMutualFundFloatShareField> == 57);

using CPelxaQryCMoneyMarketDailyFIncomeField = CTovrQryCMoneyMarketDailyFIncomeField;
static_assert(kWireSize<CPelxaQryCMoneyMarketDailyFIncomeField> == 58);

using CPelxaCMoneyMarketDailyFIncomeField = CTovrCMoneyMarketDailyFIncomeField;
static_assert(kWireSize<CPelxaCMoneyMarketDailyFIncomeField> == 98);

}  // namespace OMBRELAPI
