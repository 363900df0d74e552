#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the fund transfers of the option account.
struct CTovrOptionQryFundTransferDetailField {
    char Text1[21];
    char Char2;
    char Char3;
    char Text4[11];
};

/// The details of one fund transfer of the option account.
struct CTovrOptionFundTransferDetailField {
    char Text1[9];
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    char Text6[11];
    char Text7[21];
    char Char8;
    char Char9;
    double Real10;
    char Char11;
    char Char12;
    char Text13[16];
    char Text14[9];
    char Text15[9];
    char Text16[81];
    char Text17[65];
    std::int32_t Int18;
    char Text19[11];
};

/// Selects transfers of option positions.
struct CTovrOptionQryPositionTransferDetailField {
    char Text1[13];
    char Text2[11];
    char Text3[31];
    char Char4;
    char Text5[17];
    char Char6;
    char Char7;
};

/// The details of one transfer of an option position.
struct CTovrOptionPositionTransferDetailField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[13];
    char Text6[17];
    char Char7;
    char Text8[11];
    char Char9;
    char Char10;
    char Char11;
    char Text12[31];
    char Text13[9];
    char Char14;
    char Char15;
    std::int32_t Int16;
    std::int32_t Int17;
    char Char18;
    char Text19[16];
    char Text20[9];
    char Text21[9];
    char Text22[81];
    std::int32_t Int23;
    char Char24;
    double Real25;
    double Real26;
    char Text27[11];
};

/// Selects transfers of the option account's stock positions.
struct CTovrOptionQryStockPositionTransferDetailField {
    char Text1[13];
    char Text2[11];
    char Text3[31];
    char Char4;
    char Text5[17];
    char Char6;
};

/// The details of one transfer of a stock position of the option account.
struct CTovrOptionStockPositionTransferDetailField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    char Text6[13];
    char Text7[17];
    char Text8[11];
    char Text9[13];
    char Text10[17];
    char Text11[11];
    char Char12;
    char Char13;
    char Text14[31];
    char Text15[9];
    char Char16;
    char Char17;
    std::int32_t Int18;
    std::int32_t Int19;
    std::int32_t Int20;
    char Char21;
    char Text22[16];
    char Text23[9];
    char Text24[9];
    char Text25[81];
    std::int32_t Int26;
    std::int32_t Int27;
    std::int32_t Int28;
    char Char29;
    char Text30[41];
    char Text31[11];
};

}  // namespace OMBRELAPI
