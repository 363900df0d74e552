#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the fund transfers of the stock account.
struct CTovrQryFundTransferDetailField {
    char Text1[21];
    char Char2;
    char Char3;
    char Text4[11];
};

/// The details of one fund transfer.
struct CTovrFundTransferDetailField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[21];
    char Char6;
    char Char7;
    double Real8;
    char Char9;
    char Char10;
    char Text11[16];
    char Text12[9];
    char Text13[9];
    char Text14[81];
    char Text15[11];
    char Char16;
    char Text17[31];
    char Text18[16];
    char Text19[21];
    char Text20[13];
    std::int32_t Int21;
    std::int32_t Int22;
};

/// Selects the position transfers of the stock account.
struct CTovrQryPositionTransferDetailField {
    char Text1[11];
    char Text2[31];
    char Char3;
};

/// The details of one position transfer.
struct CTovrPositionTransferDetailField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[13];
    char Char6;
    char Text7[11];
    char Char8;
    char Text9[31];
    char Text10[9];
    char Char11;
    char Char12;
    char Char13;
    std::int32_t Int14;
    std::int32_t Int15;
    std::int32_t Int16;
    char Text17[16];
    char Text18[9];
    char Text19[9];
    char Text20[17];
    char Text21[81];
    char Text22[16];
    char Text23[21];
    std::int32_t Int24;
    std::int32_t Int25;
    char Char26;
    double Real27;
    std::int32_t Int28;
};

/// Selects the periphery fund transfers of the stock account.
struct CTovrQryPeripheryFundTransferDetailField {
    char Text1[13];
    char Text2[11];
    char Text3[21];
    char Char4;
    char Char5;
};

/// The details of one periphery fund transfer.
struct CTovrPeripheryFundTransferDetailField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[11];
    char Text6[21];
    char Char7;
    char Char8;
    double Real9;
    char Text10[13];
    char Char11;
    char Text12[21];
    char Text13[9];
    char Text14[9];
    char Text15[9];
    char Text16[9];
    char Text17[21];
    char Text18[81];
    std::int32_t Int19;
};

/// Selects the periphery position transfers of the stock account.
struct CTovrQryPeripheryPositionTransferDetailField {
    char Text1[13];
    char Text2[11];
    char Text3[31];
    char Char4;
    char Text5[17];
};

/// The details of one periphery position transfer.
struct CTovrPeripheryPositionTransferDetailField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Char5;
    char Char6;
    char Char7;
    char Text8[13];
    char Text9[17];
    char Text10[11];
    char Text11[31];
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    char Text15[9];
    char Text16[21];
    char Char17;
    char Text18[9];
    char Text19[9];
    char Text20[9];
    char Text21[9];
    char Text22[21];
    char Text23[81];
    std::int32_t Int24;
    std::int32_t Int25;
    double Real26;
};

/// Asks for information on bank transfers.
struct CTovrQryBankTransInfoField {
    char Text1[13];
    char Text2[21];
    char Text3[9];
    char Text4[9];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// Information on one bank transfer.
struct CTovrBankTransInfoField {
    char Text1[21];
    char Text2[9];
    char Text3[9];
    char Text4[16];
    char Text5[13];
    char Text6[11];
    char Text7[51];
    char Text8[51];
    double Real9;
    double Real10;
    char Text11[21];
    char Text12[9];
    char Text13[9];
    std::int32_t Int14;
    std::int32_t Int15;
};

}  // namespace OMBRELAPI
