#pragma once

#include "ombrel/records/info/bonds.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryCBondDescriptionField = CTovrQryCBondDescriptionField;
static_assert(kWireSize<CPelxaQryCBondDescriptionField> == 48);

using CPelxaCBondDescriptionField = CTovrCBondDescriptionField;
static_assert(kWireSize<CPelxaCBondDescriptionField> == 486);

using CPelxaReqQryBondIssuanceField = CTovrReqQryBondIssuanceField;
static_assert(kWireSize<CPelxaReqQryBondIssuanceField> == 78);

using CPelxaBondIssuanceField = CTovrBondIssuanceField;
static_assert(kWireSize<CPelxaBondIssuanceField> == 355);

using CPelxaQryCBondAmountField = CTovrQryCBondAmountField;
static_assert(kWireSize<CPelxaQryCBondAmountField> == 59);

using CPelxaCBondAmountField = CTovrCBondAmountField;
static_assert(kWireSize<CPelxaCBondAmountField> == 61);

using CPelxaQryBondDayQuotationField = CTovrQryBondDayQuotationField;
static_assert(kWireSize<CPelxaQryBondDayQuotationField> == 59);

using CPelxaBondDayQuotationField = CTovrBondDayQuotationField;
static_assert(kWireSize<CPelxaBondDayQuotationField> == 151);

using CPelxaQryCBondConvPriceField = CTovrQryCBondConvPriceField;
static_assert(kWireSize<CPelxaQryCBondConvPriceField> == 59);

using CPelxaCBondConvPriceField = CTovrCBondConvPriceField;
static_assert(kWireSize<CPelxaCBondConvPriceField> == 69);

using CPelxaQryCCBondValuationField = CTovrQryCCBondValuationField;
static_assert(kWireSize<CPelxaQryCCBondValuationField> == 58);

using CPelxaCCBondValuationField = CTovrCCBondValuationField;
static_assert(kWireSize<CPelxaCCBondValuationField> == 148);

}  // namespace OMBRELAPI
