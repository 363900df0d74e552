#pragma once

#include "ombrel/records/info/companies.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryCompanyDescriptionInfoField = CTovrQryCompanyDescriptionInfoField;
static_assert(kWireSize<CPelxaQryCompanyDescriptionInfoField> == 40);

using CPelxaCompanyDescriptionDataField = CTovrCompanyDescriptionDataField;
static_assert(kWireSize<CPelxaCompanyDescriptionDataField> == 10040);

using CPelxaQrySalesSegmentInfoField = CTovrQrySalesSegmentInfoField;
static_assert(kWireSize<CPelxaQrySalesSegmentInfoField> == 40);

using CPelxaSalesSegmentDataField = CTovrSalesSegmentDataField;
static_assert(kWireSize<CPelxaSalesSegmentDataField> == 189);

using CPelxaQryFinancialIndicatorInfoField = CTovrQryFinancialIndicatorInfoField;
static_assert(kWireSize<CPelxaQryFinancialIndicatorInfoField> == 40);

using CPelxaFinancialIndicatorDataField = CTovrFinancialIndicatorDataField;
static_assert(kWireSize<CPelxaFinancialIndicatorDataField> == 230);

using CPelxaReqQryStockAssessIndicatorField = CTovrReqQryStockAssessIndicatorField;
static_assert(kWireSize<CPelxaReqQryStockAssessIndicatorField> == 59);

using CPelxaStockAssessIndicatorField = CTovrStockAssessIndicatorField;
static_assert(kWireSize<CPelxaStockAssessIndicatorField> == 307);

using CPelxaReqQryConsensusRollingDataField = CTovrReqQryConsensusRollingDataField;
static_assert(kWireSize<CPelxaReqQryConsensusRollingDataField> == 100);

using CPelxaConsensusRollingDataField = CTovrConsensusRollingDataField;
static_assert(kWireSize<CPelxaConsensusRollingDataField> == 227);

}  // namespace OMBRELAPI
