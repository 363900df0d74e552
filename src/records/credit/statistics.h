#pragma once

#include "ombrel/records/credit/statistics.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryHisShareProfitField = CTovrCreditQryHisShareProfitField;
static_assert(kWireSize<CPelxaCreditQryHisShareProfitField> == 63);

using CPelxaCreditHisShareProfitField = CTovrCreditHisShareProfitField;
static_assert(kWireSize<CPelxaCreditHisShareProfitField> == 102);

using CPelxaCreditQryCustPeriodCapiDataField = CTovrCreditQryCustPeriodCapiDataField;
static_assert(kWireSize<CPelxaCreditQryCustPeriodCapiDataField> == 32);

using CPelxaCreditCustPeriodCapiDataField = CTovrCreditCustPeriodCapiDataField;
static_assert(kWireSize<CPelxaCreditCustPeriodCapiDataField> == 55);

using CPelxaCreditQryCustPeriodProfitDataField = CTovrCreditQryCustPeriodProfitDataField;
static_assert(kWireSize<CPelxaCreditQryCustPeriodProfitDataField> == 40);

using CPelxaCreditCustPeriodProfitDataField = CTovrCreditCustPeriodProfitDataField;
static_assert(kWireSize<CPelxaCreditCustPeriodProfitDataField> == 64);

}  // namespace OMBRELAPI
