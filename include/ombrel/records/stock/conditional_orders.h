#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the conditional orders of the stock account.
struct CTovrQryCondOrderField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[11];
    std::int32_t Int5;
    char Text6[9];
    char Text7[9];
    char Text8[17];
    char Text9[33];
    char Text10[9];
    std::int32_t Int11;
    char Text12[33];
};

/// One conditional order, as a query returns it.
struct CTovrCondOrderField {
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
    std::int32_t Int13;
    char Text14[16];
    std::int32_t Int15;
    char Text16[16];
    char Text17[21];
    std::int32_t Int18;
    char Text19[9];
    std::int32_t Int20;
    char Char21;
    char Char22;
    char Char23;
    double Real24;
    std::int32_t Int25;
    std::int32_t Int26;
    std::int32_t Int27;
    std::int32_t Int28;
    char Text29[31];
    char Char30;
    double Real31;
    std::int32_t Int32;
    std::int32_t Int33;
    char Text34[31];
    char Text35[9];
    char Char36;
    char Text37[9];
    char Text38[9];
    char Text39[9];
    char Text40[16];
    std::int32_t Int41;
    std::int32_t Int42;
    char Text43[11];
    char Text44[81];
    char Text45[11];
    char Text46[9];
    char Text47[9];
    char Char48;
    char Char49;
    char Text50[31];
    char Text51[31];
    char Text52[9];
    std::int32_t Int53;
    char Text54[33];
};

/// Selects the actions taken on conditional orders.
struct CTovrQryCondOrderActionField {
    char Text1[13];
    char Char2;
    char Text3[11];
    char Text4[33];
    char Text5[9];
    std::int32_t Int6;
    char Text7[33];
};

/// One action taken on a conditional order.
struct CTovrCondOrderActionField {
    char Char1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    char Char8;
    char Text9[13];
    char Text10[16];
    std::int32_t Int11;
    char Text12[16];
    char Text13[21];
    char Text14[9];
    std::int32_t Int15;
    char Char16;
    char Text17[17];
    char Text18[11];
    char Text19[9];
    char Text20[9];
    std::int32_t Int21;
    std::int32_t Int22;
    std::int32_t Int23;
    char Text24[11];
    char Text25[33];
};

}  // namespace OMBRELAPI
