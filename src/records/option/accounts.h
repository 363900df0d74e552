#pragma once

#include <cstdint>

#include "ombrel/records/option/accounts.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryInvestorField = CTovrOptionQryInvestorField;
static_assert(kWireSize<CPelxaOptionQryInvestorField> == 13);

using CPelxaOptionInvestorField = CTovrOptionInvestorField;
static_assert(kWireSize<CPelxaOptionInvestorField> == 824);

/// Selects the users of the option account.
struct CPelxaOptionQryUserField {
    char Text1[16];
    char Char2;
};
static_assert(kWireSize<CPelxaOptionQryUserField> == 17);

/// One user of the option account.
struct CPelxaOptionUserField {
    char Text1[9];
    char Text2[16];
    char Text3[81];
    char Char4;
    char Text5[11];
    std::int32_t Int6;
    std::int32_t Int7;
    char Char8;
    char Text9[61];
    char Text10[21];
    char Text11[41];
    char Text12[61];
    char Text13[101];
    char Text14[21];
    char Text15[9];
    char Text16[9];
    std::int32_t Int17;
    std::int32_t Int18;
    std::int32_t Int19;
    std::int32_t Int20;
    std::int32_t Int21;
    std::int32_t Int22;
    char Text23[41];
    char Char24;
    std::int32_t Int25;
    std::int32_t Int26;
    std::int32_t Int27;
    char Text28[81];
    char Text29[11];
};
static_assert(kWireSize<CPelxaOptionUserField> == 621);

using CPelxaOptionQryShareholderAccountField = CTovrOptionQryShareholderAccountField;
static_assert(kWireSize<CPelxaOptionQryShareholderAccountField> == 27);

using CPelxaOptionShareholderAccountField = CTovrOptionShareholderAccountField;
static_assert(kWireSize<CPelxaOptionShareholderAccountField> == 80);

using CPelxaOptionQryTradingAccountField = CTovrOptionQryTradingAccountField;
static_assert(kWireSize<CPelxaOptionQryTradingAccountField> == 47);

using CPelxaOptionTradingAccountField = CTovrOptionTradingAccountField;
static_assert(kWireSize<CPelxaOptionTradingAccountField> == 228);

using CPelxaOptionReqInquiryJZFundField = CTovrOptionReqInquiryJZFundField;
static_assert(kWireSize<CPelxaOptionReqInquiryJZFundField> == 46);

using CPelxaOptionRspInquiryJZFundField = CTovrOptionRspInquiryJZFundField;
static_assert(kWireSize<CPelxaOptionRspInquiryJZFundField> == 49);

using CPelxaOptionQryTradingNoticeField = CTovrOptionQryTradingNoticeField;
static_assert(kWireSize<CPelxaOptionQryTradingNoticeField> == 49);

using CPelxaOptionTradingNoticeField = CTovrOptionTradingNoticeField;
static_assert(kWireSize<CPelxaOptionTradingNoticeField> == 628);

}  // namespace OMBRELAPI
