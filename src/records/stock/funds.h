#pragma once

#include <cstdint>

#include "ombrel/records/stock/funds.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqInquiryJZFundField = CTovrReqInquiryJZFundField;
static_assert(kWireSize<CPelxaReqInquiryJZFundField> == 33);

using CPelxaRspInquiryJZFundField = CTovrRspInquiryJZFundField;
static_assert(kWireSize<CPelxaRspInquiryJZFundField> == 49);

using CPelxaReqInquiryBankAccountFundField = CTovrReqInquiryBankAccountFundField;
static_assert(kWireSize<CPelxaReqInquiryBankAccountFundField> == 75);

using CPelxaRspInquiryBankAccountFundField = CTovrRspInquiryBankAccountFundField;
static_assert(kWireSize<CPelxaRspInquiryBankAccountFundField> == 73);

/// Enters an assignment of funds to nodes.
struct CPelxaInputNodeFundAssignmentField {
    char Text1[11];
    char Text2[21];
    char Text3[4];
    char Text4[13];
    std::int32_t Int5;
    double Real6;
    std::int32_t Int7;
    double Real8;
    std::int32_t Int9;
    double Real10;
    std::int32_t Int11;
    double Real12;
    std::int32_t Int13;
    double Real14;
};
static_assert(kWireSize<CPelxaInputNodeFundAssignmentField> == 109);

/// Asks how funds are assigned to nodes.
struct CPelxaReqInquiryNodeFundAssignmentField {
    char Text1[11];
    char Text2[21];
    char Text3[4];
    std::int32_t Int4;
};
static_assert(kWireSize<CPelxaReqInquiryNodeFundAssignmentField> == 40);

/// The assignment of funds to nodes, as an inquiry returns it.
struct CPelxaRspInquiryNodeFundAssignmentField {
    char Text1[11];
    char Text2[21];
    char Text3[4];
    char Text4[13];
    std::int32_t Int5;
    double Real6;
    std::int32_t Int7;
    double Real8;
    std::int32_t Int9;
    double Real10;
    std::int32_t Int11;
    double Real12;
    std::int32_t Int13;
    double Real14;
};
static_assert(kWireSize<CPelxaRspInquiryNodeFundAssignmentField> == 109);

}  // namespace OMBRELAPI
