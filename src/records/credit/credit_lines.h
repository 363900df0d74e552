#pragma once

#include "ombrel/records/credit/credit_lines.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryInvestorCreditInfoField = CTovrCreditQryInvestorCreditInfoField;
static_assert(kWireSize<CPelxaCreditQryInvestorCreditInfoField> == 13);

using CPelxaCreditInvestorCreditInfoField = CTovrCreditInvestorCreditInfoField;
static_assert(kWireSize<CPelxaCreditInvestorCreditInfoField> == 219);

using CPelxaCreditQryInvestorRealTimeCreditInfoField = CTovrCreditQryInvestorRealTimeCreditInfoField;
static_assert(kWireSize<CPelxaCreditQryInvestorRealTimeCreditInfoField> == 13);

using CPelxaCreditInvestorRealTimeCreditInfoField = CTovrCreditInvestorRealTimeCreditInfoField;
static_assert(kWireSize<CPelxaCreditInvestorRealTimeCreditInfoField> == 313);

using CPelxaCreditQryInvestorCreditInterestRateField = CTovrCreditQryInvestorCreditInterestRateField;
static_assert(kWireSize<CPelxaCreditQryInvestorCreditInterestRateField> == 24);

using CPelxaCreditInvestorCreditInterestRateField = CTovrCreditInvestorCreditInterestRateField;
static_assert(kWireSize<CPelxaCreditInvestorCreditInterestRateField> == 77);

}  // namespace OMBRELAPI
