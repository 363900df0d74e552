#pragma once

#include <cstdint>

#include "ombrel/records/credit/debts.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryCreditDebtField = CTovrCreditQryCreditDebtField;
static_assert(kWireSize<CPelxaCreditQryCreditDebtField> == 96);

using CPelxaCreditCreditDebtField = CTovrCreditCreditDebtField;
static_assert(kWireSize<CPelxaCreditCreditDebtField> == 262);

using CPelxaCreditQryDebtExtendField = CTovrCreditQryDebtExtendField;
static_assert(kWireSize<CPelxaCreditQryDebtExtendField> == 133);

using CPelxaCreditDebtExtendField = CTovrCreditDebtExtendField;
static_assert(kWireSize<CPelxaCreditDebtExtendField> == 394);

/// Selects cancellations of debt extensions; the protocol has no record that answers it.
struct CPelxaCreditQryCancelDebtExtendField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Text5[17];
    char Text6[21];
    std::int32_t Int7;
    std::int32_t Int8;
    char Text9[33];
    std::int32_t Int10;
};
static_assert(kWireSize<CPelxaCreditQryCancelDebtExtendField> == 109);

using CPelxaCreditQryCustLastDayDebtField = CTovrCreditQryCustLastDayDebtField;
static_assert(kWireSize<CPelxaCreditQryCustLastDayDebtField> == 13);

using CPelxaCreditCustLastDayDebtField = CTovrCreditCustLastDayDebtField;
static_assert(kWireSize<CPelxaCreditCustLastDayDebtField> == 40);

using CPelxaCreditQryHistoryDebtInfoField = CTovrCreditQryHistoryDebtInfoField;
static_assert(kWireSize<CPelxaCreditQryHistoryDebtInfoField> == 72);

using CPelxaCreditHistoryDebtInfoField = CTovrCreditHistoryDebtInfoField;
static_assert(kWireSize<CPelxaCreditHistoryDebtInfoField> == 688);

}  // namespace OMBRELAPI
