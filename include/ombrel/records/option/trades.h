#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects option trades, for the plain and the paged query alike.
struct CTovrOptionQryTradeField {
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

/// One option trade, whether queried or pushed.
struct CTovrOptionTradeField {
    char Text1[13];
    char Text2[31];
    char Text3[16];
    char Char4;
    char Text5[21];
    char Char6;
    char Text7[21];
    char Char8;
    char Text9[11];
    char Char10;
    char Char11;
    double Real12;
    std::int32_t Int13;
    char Text14[9];
    char Text15[9];
    char Text16[11];
    char Text17[13];
    char Text18[9];
    char Text19[17];
    char Text20[21];
    char Char21;
    std::int32_t Int22;
    char Text23[11];
    char Text24[11];
    char Char25;
    char Text26[11];
    std::int32_t Int27;
};

}  // namespace OMBRELAPI
