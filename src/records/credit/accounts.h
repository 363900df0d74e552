#pragma once

#include <cstdint>

#include "ombrel/records/credit/accounts.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryInvestorField = CTovrCreditQryInvestorField;
static_assert(kWireSize<CPelxaCreditQryInvestorField> == 13);

using CPelxaCreditInvestorField = CTovrCreditInvestorField;
static_assert(kWireSize<CPelxaCreditInvestorField> == 1155);

/// Selects the users of the credit account.
struct CPelxaCreditQryUserField {
    char Text1[16];
    char Char2;
};
static_assert(kWireSize<CPelxaCreditQryUserField> == 17);

/// One user of the credit account.
struct CPelxaCreditUserField {
    char Text1[9];
    char Text2[16];
    char Text3[81];
    char Char4;
    char Text5[11];
    char Text6[81];
    std::int32_t Int7;
    std::int32_t Int8;
    char Char9;
    char Text10[9];
    char Text11[9];
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    char Text15[9];
    char Text16[11];
};
static_assert(kWireSize<CPelxaCreditUserField> == 258);

using CPelxaCreditQryShareholderAccountField = CTovrCreditQryShareholderAccountField;
static_assert(kWireSize<CPelxaCreditQryShareholderAccountField> == 27);

using CPelxaCreditShareholderAccountField = CTovrCreditShareholderAccountField;
static_assert(kWireSize<CPelxaCreditShareholderAccountField> == 109);

using CPelxaCreditQryShareholderSpecPrivilegeField = CTovrCreditQryShareholderSpecPrivilegeField;
static_assert(kWireSize<CPelxaCreditQryShareholderSpecPrivilegeField> == 12);

using CPelxaCreditShareholderSpecPrivilegeField = CTovrCreditShareholderSpecPrivilegeField;
static_assert(kWireSize<CPelxaCreditShareholderSpecPrivilegeField> == 52);

using CPelxaCreditQryTradingAccountField = CTovrCreditQryTradingAccountField;
static_assert(kWireSize<CPelxaCreditQryTradingAccountField> == 47);

using CPelxaCreditTradingAccountField = CTovrCreditTradingAccountField;
static_assert(kWireSize<CPelxaCreditTradingAccountField> == 291);

using CPelxaCreditReqInquiryJZFundField = CTovrCreditReqInquiryJZFundField;
static_assert(kWireSize<CPelxaCreditReqInquiryJZFundField> == 33);

using CPelxaCreditRspInquiryJZFundField = CTovrCreditRspInquiryJZFundField;
static_assert(kWireSize<CPelxaCreditRspInquiryJZFundField> == 49);

}  // namespace OMBRELAPI
