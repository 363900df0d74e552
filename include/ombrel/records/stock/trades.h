#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects trades, for the plain and the paged query alike.
struct CTovrQryTradeField {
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

/// One trade of the stock account, whether queried or pushed.
struct CTovrTradeField {
    char Text1[13];
    char Text2[31];
    char Text3[16];
    char Char4;
    char Text5[21];
    char Char6;
    char Text7[21];
    char Text8[11];
    char Text9[31];
    double Real10;
    std::int32_t Int11;
    char Text12[9];
    char Text13[9];
    char Text14[21];
    char Text15[13];
    char Text16[9];
    char Text17[17];
    char Text18[21];
    std::int32_t Int19;
    char Text20[11];
    std::int32_t Int21;
    std::int32_t Int22;
};

}  // namespace OMBRELAPI
