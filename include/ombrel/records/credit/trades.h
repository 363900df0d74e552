#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects credit trades, for the plain and the paged query alike.
struct CTovrCreditQryTradeField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[21];
    char Text7[9];
    char Text8[9];
    char Text9[17];
    char Char10;
    std::int32_t Int11;
    std::int32_t Int12;
};

/// One trade of the credit account, whether queried or pushed.
struct CTovrCreditTradeField {
    char Text1[9];
    char Char2;
    char Text3[21];
    char Text4[13];
    char Text5[21];
    char Text6[13];
    char Text7[17];
    char Char8;
    char Text9[11];
    char Text10[21];
    char Char11;
    char Text12[31];
    char Char13;
    double Real14;
    std::int32_t Int15;
    char Text16[11];
    char Text17[11];
    char Text18[16];
    char Text19[9];
    char Text20[9];
    std::int32_t Int21;
    char Text22[11];
    char Text23[11];
    std::int32_t Int24;
};

}  // namespace OMBRELAPI
