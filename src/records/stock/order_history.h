#pragma once

#include <cstdint>

#include "ombrel/records/stock/order_history.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects past orders; the library sends the EX form of this query instead.
struct CPelxaQryHistoryOrderField {
    char Char1;
    char Text2[13];
    char Text3[9];
    char Text4[9];
    char Text5[31];
    std::int32_t Int6;
    std::int32_t Int7;
};
static_assert(kWireSize<CPelxaQryHistoryOrderField> == 71);

/// One past order, which the EX form extends by a last member.
struct CPelxaHistoryOrderField {
    char Text1[13];
    char Text2[31];
    char Text3[13];
    char Text4[16];
    char Char5;
    char Char6;
    char Text7[5];
    char Text8[5];
    double Real9;
    std::int32_t Int10;
    char Char11;
    char Char12;
    std::int32_t Int13;
    char Char14;
    std::int32_t Int15;
    char Text16[13];
    char Char17;
    char Char18;
    char Text19[11];
    char Text20[31];
    char Text21[21];
    char Char22;
    char Text23[9];
    char Text24[21];
    char Char25;
    char Char26;
    std::int32_t Int27;
    std::int32_t Int28;
    char Text29[9];
    char Text30[9];
    char Text31[9];
    char Text32[21];
    std::int32_t Int33;
    std::int32_t Int34;
    char Text35[11];
    char Text36[81];
    std::int32_t Int37;
    char Text38[16];
    char Text39[17];
    char Text40[21];
    char Text41[16];
    char Text42[21];
    char Char43;
    char Text44[33];
    char Text45[9];
    std::int32_t Int46;
    char Text47[11];
    char Char48;
    char Text49[11];
    char Char50;
    char Char51;
    char Char52;
    std::int32_t Int53;
    double Real54;
    double Real55;
    std::int32_t Int56;
    char Text57[33];
    char Text58[41];
    char Text59[9];
    std::int32_t Int60;
};
static_assert(kWireSize<CPelxaHistoryOrderField> == 654);

using CPelxaReqQryHistoryOrderEXField = CTovrReqQryHistoryOrderEXField;
static_assert(kWireSize<CPelxaReqQryHistoryOrderEXField> == 72);

using CPelxaHistoryOrderEXField = CTovrHistoryOrderEXField;
static_assert(kWireSize<CPelxaHistoryOrderEXField> == 658);

using CPelxaReqQryOneDayHistoryOrderField = CTovrReqQryOneDayHistoryOrderField;
static_assert(kWireSize<CPelxaReqQryOneDayHistoryOrderField> == 198);

using CPelxaOneDayHistoryOrderField = CTovrOneDayHistoryOrderField;
static_assert(kWireSize<CPelxaOneDayHistoryOrderField> == 658);

/// Selects past trades; the library sends the EX form of this query instead.
struct CPelxaQryHistoryTradeField {
    char Char1;
    char Text2[13];
    char Text3[9];
    char Text4[9];
    char Text5[31];
    std::int32_t Int6;
    std::int32_t Int7;
};
static_assert(kWireSize<CPelxaQryHistoryTradeField> == 71);

/// One past trade, which the EX form extends by a last member.
struct CPelxaHistoryTradeField {
    char Text1[13];
    char Text2[31];
    char Text3[16];
    char Char4;
    char Text5[21];
    char Char6;
    char Text7[21];
    char Char8;
    char Text9[11];
    char Text10[31];
    char Char11;
    char Char12;
    double Real13;
    std::int32_t Int14;
    char Text15[9];
    char Text16[9];
    char Text17[21];
    char Text18[13];
    char Text19[9];
    char Text20[17];
    char Text21[21];
    char Text22[13];
    char Text23[11];
    double Real24;
    std::int32_t Int25;
};
static_assert(kWireSize<CPelxaHistoryTradeField> == 296);

using CPelxaReqQryHistoryTradeEXField = CTovrReqQryHistoryTradeEXField;
static_assert(kWireSize<CPelxaReqQryHistoryTradeEXField> == 72);

using CPelxaHistoryTradeEXField = CTovrHistoryTradeEXField;
static_assert(kWireSize<CPelxaHistoryTradeEXField> == 300);

}  // namespace OMBRELAPI
