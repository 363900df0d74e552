#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Asks for the limits on an investor's positions.
struct CPelxaQryInvestorPositionLimitField {
    char Char1;
    char Text2[13];
    char Text3[31];
};
static_assert(kWireSize<CPelxaQryInvestorPositionLimitField> == 45);

/// One set of limits on an investor's positions.
struct CPelxaInvestorPositionLimitField {
    char Char1;
    char Text2[13];
    char Text3[31];
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    std::int32_t Int15;
    std::int32_t Int16;
    std::int32_t Int17;
    std::int32_t Int18;
    std::int32_t Int19;
    std::int32_t Int20;
    std::int32_t Int21;
    std::int32_t Int22;
    std::int32_t Int23;
    std::int32_t Int24;
    std::int32_t Int25;
    std::int32_t Int26;
    std::int32_t Int27;
};
static_assert(kWireSize<CPelxaInvestorPositionLimitField> == 141);

/// Asks for the limits on an investor's conditional orders.
struct CPelxaQryInvestorCondOrderLimitParamField {
    char Text1[13];
};
static_assert(kWireSize<CPelxaQryInvestorCondOrderLimitParamField> == 13);

/// The limits on an investor's conditional orders.
struct CPelxaInvestorCondOrderLimitParamField {
    char Text1[13];
    std::int32_t Int2;
    std::int32_t Int3;
};
static_assert(kWireSize<CPelxaInvestorCondOrderLimitParamField> == 21);

/// Selects the parameters of a shareholder.
struct CPelxaQryShareholderParamField {
    char Char1;
    char Text2[11];
    char Char3;
    char Char4;
    char Char5;
    char Text6[31];
    char Char7;
    char Char8;
};
static_assert(kWireSize<CPelxaQryShareholderParamField> == 48);

/// One parameter entry of a shareholder.
struct CPelxaShareholderParamField {
    char Char1;
    char Char2;
    char Text3[11];
    char Char4;
    char Char5;
    char Char6;
    char Text7[31];
    char Char8;
    char Text9[101];
};
static_assert(kWireSize<CPelxaShareholderParamField> == 149);

}  // namespace OMBRELAPI
