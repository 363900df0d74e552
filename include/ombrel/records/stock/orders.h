#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects orders, for the plain and the paged query alike.
struct CTovrQryOrderField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[21];
    char Text7[9];
    char Text8[9];
    char Text9[17];
    char Text10[33];
    char Text11[9];
    std::int32_t Int12;
    std::int32_t Int13;
    char Char14;
    std::int32_t Int15;
    std::int32_t Int16;
    char Text17[33];
};

/// One order of the stock account, whether queried or pushed.
struct CTovrOrderField {
    char Text1[13];
    char Text2[31];
    std::int32_t Int3;
    char Text4[16];
    char Char5;
    char Char6;
    double Real7;
    std::int32_t Int8;
    char Char9;
    char Char10;
    std::int32_t Int11;
    char Text12[13];
    char Char13;
    char Char14;
    char Text15[11];
    char Text16[31];
    char Text17[21];
    char Char18;
    char Text19[9];
    char Text20[21];
    char Char21;
    char Char22;
    std::int32_t Int23;
    std::int32_t Int24;
    char Text25[9];
    char Text26[9];
    char Text27[9];
    std::int32_t Int28;
    std::int32_t Int29;
    char Text30[11];
    char Text31[81];
    char Text32[17];
    char Text33[21];
    char Text34[16];
    char Text35[21];
    char Char36;
    char Text37[9];
    std::int32_t Int38;
    char Char39;
    char Text40[11];
    char Char41;
    double Real42;
    double Real43;
    std::int32_t Int44;
    char Text45[9];
    std::int32_t Int46;
    char Text47[16];
    char Text48[9];
    char Text49[16];
    double Real50;
    double Real51;
    std::int32_t Int52;
    char Text53[33];
};

/// Selects order actions, for the plain and the paged query alike.
struct CTovrQryOrderActionField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Text5[33];
    char Text6[9];
    std::int32_t Int7;
    char Char8;
    std::int32_t Int9;
    std::int32_t Int10;
    char Text11[33];
};

/// One action taken on an order.
struct CTovrOrderActionField {
    char Text1[13];
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    char Char7;
    char Text8[21];
    char Char9;
    char Text10[9];
    char Text11[9];
    char Text12[21];
    char Text13[13];
    char Text14[13];
    char Text15[11];
    char Char16;
    char Text17[16];
    char Text18[81];
    char Text19[16];
    char Text20[21];
    char Text21[9];
    std::int32_t Int22;
    char Char23;
    char Char24;
    std::int32_t Int25;
    char Text26[11];
    char Text27[21];
    std::int32_t Int28;
    char Text29[33];
};

/// Selects repo orders that have yet to mature.
struct CTovrQryPrematurityRepoOrderField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
    char Text7[13];
    char Char8;
    char Char9;
    char Char10;
    char Text11[21];
};

/// One repo order that has yet to mature.
struct CTovrPrematurityRepoOrderField {
    char Char1;
    char Char2;
    char Text3[13];
    char Text4[11];
    char Text5[17];
    char Text6[9];
    char Text7[9];
    char Text8[13];
    char Text9[31];
    char Text10[41];
    char Char11;
    char Char12;
    char Char13;
    std::int32_t Int14;
    double Real15;
    double Real16;
    char Text17[21];
    double Real18;
    double Real19;
    std::int32_t Int20;
};

}  // namespace OMBRELAPI
