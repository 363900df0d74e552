#pragma once

#include "ombrel/records/option/limits.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryInvestorLimitPositionField = CTovrOptionQryInvestorLimitPositionField;
static_assert(kWireSize<CPelxaOptionQryInvestorLimitPositionField> == 45);

using CPelxaOptionInvestorLimitPositionField = CTovrOptionInvestorLimitPositionField;
static_assert(kWireSize<CPelxaOptionInvestorLimitPositionField> == 145);

using CPelxaOptionQryInvestorLimitAmountField = CTovrOptionQryInvestorLimitAmountField;
static_assert(kWireSize<CPelxaOptionQryInvestorLimitAmountField> == 14);

using CPelxaOptionInvestorLimitAmountField = CTovrOptionInvestorLimitAmountField;
static_assert(kWireSize<CPelxaOptionInvestorLimitAmountField> == 51);

using CPelxaOptionQryInvestorMarginFeeField = CTovrOptionQryInvestorMarginFeeField;
static_assert(kWireSize<CPelxaOptionQryInvestorMarginFeeField> == 59);

using CPelxaOptionInvestorMarginFeeField = CTovrOptionInvestorMarginFeeField;
static_assert(kWireSize<CPelxaOptionInvestorMarginFeeField> == 120);

}  // namespace OMBRELAPI
