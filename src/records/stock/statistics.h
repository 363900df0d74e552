#pragma once

#include "ombrel/records/stock/statistics.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqQryHisShareProfitField = CTovrReqQryHisShareProfitField;
static_assert(kWireSize<CPelxaReqQryHisShareProfitField> == 63);

using CPelxaHisShareProfitField = CTovrHisShareProfitField;
static_assert(kWireSize<CPelxaHisShareProfitField> == 102);

using CPelxaReqQryCustPeriodCapiDataField = CTovrReqQryCustPeriodCapiDataField;
static_assert(kWireSize<CPelxaReqQryCustPeriodCapiDataField> == 32);

using CPelxaCustPeriodCapiDataField = CTovrCustPeriodCapiDataField;
static_assert(kWireSize<CPelxaCustPeriodCapiDataField> == 63);

using CPelxaReqQryCustPeriodProfitDataField = CTovrReqQryCustPeriodProfitDataField;
static_assert(kWireSize<CPelxaReqQryCustPeriodProfitDataField> == 40);

using CPelxaCustPeriodProfitDataField = CTovrCustPeriodProfitDataField;
static_assert(kWireSize<CPelxaCustPeriodProfitDataField> == 72);

using CPelxaQryOrderStatisticsField = CTovrQryOrderStatisticsField;
static_assert(kWireSize<CPelxaQryOrderStatisticsField> == 35);

using CPelxaOrderStatisticsField = CTovrOrderStatisticsField;
static_assert(kWireSize<CPelxaOrderStatisticsField> == 86);

using CPelxaQryBigInvestorInfoField = CTovrQryBigInvestorInfoField;
static_assert(kWireSize<CPelxaQryBigInvestorInfoField> == 17);

using CPelxaBigInvestorInfoField = CTovrBigInvestorInfoField;
static_assert(kWireSize<CPelxaBigInvestorInfoField> == 146);

}  // namespace OMBRELAPI
