#pragma once

#include <cstdint>

#include "ombrel/records/stock/conditional_orders.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Enters a new conditional order.
struct CPelxaInputCondOrderField {
    char Char1;
    char Text2[13];
    char Text3[17];
    char Text4[11];
    char Text5[31];
    char Char6;
    char Char7;
    char Char8;
    char Char9;
    char Char10;
    double Real11;
    std::int32_t Int12;
    char Text13[5];
    char Text14[5];
    char Text15[13];
    char Text16[21];
    char Text17[16];
    std::int32_t Int18;
    char Text19[16];
    char Text20[21];
    std::int32_t Int21;
    char Text22[256];
    char Text23[33];
    char Text24[9];
    std::int32_t Int25;
    char Char26;
    char Char27;
    char Char28;
    double Real29;
    std::int32_t Int30;
    std::int32_t Int31;
    std::int32_t Int32;
    std::int32_t Int33;
    char Text34[31];
    char Char35;
    double Real36;
    std::int32_t Int37;
    std::int32_t Int38;
    char Text39[31];
    char Text40[33];
    char Char41;
    char Text42[41];
    char Char43;
    char Text44[9];
};
static_assert(kWireSize<CPelxaInputCondOrderField> == 688);

/// A conditional order in a second layout, which no message carries.
struct CPelxaConditionOrderField {
    char Char1;
    char Text2[13];
    char Text3[17];
    char Text4[11];
    char Text5[31];
    char Char6;
    char Char7;
    char Char8;
    char Char9;
    char Char10;
    double Real11;
    std::int32_t Int12;
    char Text13[5];
    char Text14[5];
    char Text15[13];
    char Text16[21];
    char Text17[16];
    std::int32_t Int18;
    char Text19[16];
    char Text20[21];
    std::int32_t Int21;
    char Text22[256];
    char Text23[33];
    char Text24[9];
    std::int32_t Int25;
    char Char26;
    char Char27;
    char Char28;
    double Real29;
    std::int32_t Int30;
    std::int32_t Int31;
    std::int32_t Int32;
    std::int32_t Int33;
    char Text34[31];
    char Char35;
    double Real36;
    std::int32_t Int37;
    std::int32_t Int38;
    char Text39[31];
    char Text40[9];
    char Char41;
    char Text42[9];
    char Text43[9];
    char Text44[9];
    char Text45[16];
    std::int32_t Int46;
    std::int32_t Int47;
    char Text48[11];
    char Text49[81];
    char Text50[11];
    char Char51;
    char Char52;
    char Text53[9];
    char Text54[9];
    char Text55[33];
    char Char56;
    char Text57[41];
    char Char58;
    char Text59[31];
    char Text60[31];
    char Text61[9];
};
static_assert(kWireSize<CPelxaConditionOrderField> == 934);

using CPelxaQryCondOrderField = CTovrQryCondOrderField;
static_assert(kWireSize<CPelxaQryCondOrderField> == 174);

using CPelxaCondOrderField = CTovrCondOrderField;
static_assert(kWireSize<CPelxaCondOrderField> == 566);

/// Enters an action on an existing conditional order.
struct CPelxaInputCondOrderActionField {
    std::int32_t Int1;
    char Char2;
    char Text3[13];
    char Text4[13];
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    char Char8;
    char Text9[13];
    char Text10[31];
    char Text11[16];
    char Text12[16];
    char Text13[21];
    std::int32_t Int14;
    char Text15[256];
    char Text16[33];
    char Text17[9];
    std::int32_t Int18;
    char Char19;
    char Text20[33];
    char Text21[41];
};
static_assert(kWireSize<CPelxaInputCondOrderActionField> == 522);

using CPelxaQryCondOrderActionField = CTovrQryCondOrderActionField;
static_assert(kWireSize<CPelxaQryCondOrderActionField> == 104);

using CPelxaCondOrderActionField = CTovrCondOrderActionField;
static_assert(kWireSize<CPelxaCondOrderActionField> == 212);

}  // namespace OMBRELAPI
