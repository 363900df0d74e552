#pragma once

#include "ombrel/records/stock/accounts.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryInvestorField = CTovrQryInvestorField;
static_assert(kWireSize<CPelxaQryInvestorField> == 13);

using CPelxaInvestorField = CTovrInvestorField;
static_assert(kWireSize<CPelxaInvestorField> == 454);

using CPelxaQryShareholderAccountField = CTovrQryShareholderAccountField;
static_assert(kWireSize<CPelxaQryShareholderAccountField> == 27);

using CPelxaShareholderAccountField = CTovrShareholderAccountField;
static_assert(kWireSize<CPelxaShareholderAccountField> == 31);

using CPelxaQryShareholderSpecPrivilegeField = CTovrQryShareholderSpecPrivilegeField;
static_assert(kWireSize<CPelxaQryShareholderSpecPrivilegeField> == 12);

using CPelxaShareholderSpecPrivilegeField = CTovrShareholderSpecPrivilegeField;
static_assert(kWireSize<CPelxaShareholderSpecPrivilegeField> == 36);

using CPelxaQryTradingAccountField = CTovrQryTradingAccountField;
static_assert(kWireSize<CPelxaQryTradingAccountField> == 47);

using CPelxaTradingAccountField = CTovrTradingAccountField;
// A short body yields no member at all, rather than the leading ones.
template <>
inline constexpr bool kDecodesAllOrNothing<CPelxaTradingAccountField> = true;
static_assert(kWireSize<CPelxaTradingAccountField> == 196);

using CPelxaReqQryAccountIDByInvestorIDField = CTovrReqQryAccountIDByInvestorIDField;
static_assert(kWireSize<CPelxaReqQryAccountIDByInvestorIDField> == 13);

using CPelxaAccountIDByInvestorIDField = CTovrAccountIDByInvestorIDField;
static_assert(kWireSize<CPelxaAccountIDByInvestorIDField> == 34);

}  // namespace OMBRELAPI
