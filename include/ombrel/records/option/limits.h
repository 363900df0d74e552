#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the limits on an option investor's positions.
struct CTovrOptionQryInvestorLimitPositionField {
    char Text1[13];
    char Char2;
    char Text3[31];
};

/// One set of limits on an option investor's positions.
struct CTovrOptionInvestorLimitPositionField {
    char Text1[9];
    char Text2[13];
    char Char3;
    char Text4[31];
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
    char Text25[11];
};

/// Asks for the limits on an option investor's amounts.
struct CTovrOptionQryInvestorLimitAmountField {
    char Text1[13];
    char Char2;
};

/// One limit on an option investor's amounts.
struct CTovrOptionInvestorLimitAmountField {
    char Text1[9];
    char Text2[13];
    double Real3;
    double Real4;
    char Char5;
    char Char6;
    char Text7[11];
};

/// Asks for an option investor's margin fees.
struct CTovrOptionQryInvestorMarginFeeField {
    char Text1[13];
    char Char2;
    char Text3[11];
    char Char4;
    char Char5;
    char Char6;
    char Text7[31];
};

/// One set of an option investor's margin fees.
struct CTovrOptionInvestorMarginFeeField {
    char Text1[9];
    char Text2[11];
    char Text3[13];
    char Char4;
    char Char5;
    char Char6;
    char Text7[31];
    char Char8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    char Char14;
    char Text15[11];
};

}  // namespace OMBRELAPI
