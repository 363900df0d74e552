#pragma once

#include "ombrel/records/info/financial_statements.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryAShareBalanceSheetField = CTovrQryAShareBalanceSheetField;
static_assert(kWireSize<CPelxaQryAShareBalanceSheetField> == 58);

using CPelxaAShareBalanceSheetField = CTovrAShareBalanceSheetField;
static_assert(kWireSize<CPelxaAShareBalanceSheetField> == 590);

using CPelxaQryAShareIncomeField = CTovrQryAShareIncomeField;
static_assert(kWireSize<CPelxaQryAShareIncomeField> == 58);

using CPelxaAShareIncomeField = CTovrAShareIncomeField;
static_assert(kWireSize<CPelxaAShareIncomeField> == 366);

using CPelxaQryAShareCashFlowField = CTovrQryAShareCashFlowField;
static_assert(kWireSize<CPelxaQryAShareCashFlowField> == 58);

using CPelxaAShareCashFlowField = CTovrAShareCashFlowField;
static_assert(kWireSize<CPelxaAShareCashFlowField> == 582);

}  // namespace OMBRELAPI
