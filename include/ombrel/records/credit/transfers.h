#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the fund transfers of the credit account.
struct CTovrCreditQryFundTransferDetailField {
    char Text1[21];
    char Char2;
    char Char3;
    char Text4[11];
};

/// The details of one fund transfer of the credit account.
struct CTovrCreditFundTransferDetailField {
    char Text1[9];
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    char Text6[21];
    char Char7;
    char Char8;
    double Real9;
    char Char10;
    char Char11;
    char Text12[16];
    char Text13[9];
    char Text14[9];
    char Text15[81];
    char Text16[11];
    char Text17[65];
    std::int32_t Int18;
    char Text19[31];
    char Char20;
    char Text21[16];
    char Text22[21];
    char Text23[13];
    char Text24[11];
    char Text25[21];
    char Char26;
    char Text27[11];
};

/// Selects the position transfers of the credit account.
struct CTovrCreditQryPositionTransferDetailField {
    char Text1[13];
    char Text2[11];
    char Text3[31];
    char Char4;
    char Text5[17];
};

/// The details of one position transfer of the credit account.
struct CTovrCreditPositionTransferDetailField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[13];
    char Text6[17];
    char Char7;
    char Text8[11];
    char Char9;
    char Text10[31];
    char Text11[9];
    char Char12;
    char Char13;
    std::int32_t Int14;
    std::int32_t Int15;
    std::int32_t Int16;
    char Char17;
    char Text18[16];
    char Text19[9];
    char Text20[9];
    char Char21;
    char Text22[81];
    std::int32_t Int23;
    double Real24;
    char Text25[16];
    char Text26[21];
    char Text27[11];
    std::int32_t Int28;
    char Text29[11];
};

/// Selects the periphery fund transfers of the credit account.
struct CTovrCreditQryPeripheryFundTransferDetailField {
    char Text1[13];
    char Text2[11];
    char Text3[21];
    char Char4;
    char Char5;
};

/// The details of one periphery fund transfer of the credit account.
struct CTovrCreditPeripheryFundTransferDetailField {
    char Text1[9];
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    char Char6;
    char Text7[11];
    char Text8[21];
    char Char9;
    double Real10;
    char Text11[13];
    char Text12[21];
    char Char13;
    char Text14[9];
    char Text15[9];
    char Text16[9];
    char Text17[9];
    char Text18[21];
    char Text19[81];
    char Text20[11];
};

/// Selects the periphery position transfers of the credit account.
struct CTovrCreditQryPeripheryPositionTransferDetailField {
    char Text1[13];
    char Text2[11];
    char Text3[31];
    char Char4;
    char Text5[17];
};

/// The details of one periphery position transfer of the credit account.
struct CTovrCreditPeripheryPositionTransferDetailField {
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
    double Real25;
    char Text26[11];
};

/// Selects credit transfers.
struct CTovrCreditQryCreditTransferField {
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
    std::int32_t Int11;
};

/// One credit transfer.
struct CTovrCreditCreditTransferField {
    char Text1[9];
    char Text2[11];
    char Text3[13];
    char Char4;
    char Text5[21];
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    char Text9[13];
    char Text10[17];
    char Char11;
    char Text12[11];
    char Text13[11];
    char Text14[31];
    char Char15;
    std::int32_t Int16;
    std::int32_t Int17;
    char Char18;
    char Char19;
    char Text20[121];
    std::int32_t Int21;
    char Text22[11];
    char Text23[16];
    char Text24[9];
    char Text25[9];
    std::int32_t Int26;
    char Text27[9];
    char Text28[9];
    char Text29[16];
    char Text30[16];
    char Text31[21];
    std::int32_t Int32;
    std::int32_t Int33;
    std::int32_t Int34;
    char Text35[21];
    char Text36[21];
    char Char37;
    char Text38[33];
    std::int32_t Int39;
    char Char40;
    std::int32_t Int41;
    char Char42;
    char Text43[21];
    char Char44;
    std::int32_t Int45;
    char Text46[11];
};

/// Selects cancellations of credit transfers.
struct CTovrCreditQryCancelCreditTransferField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Text5[17];
    char Text6[11];
    char Text7[13];
    char Text8[13];
    char Text9[33];
    std::int32_t Int10;
};

/// One cancellation of a credit transfer.
struct CTovrCreditCancelCreditTransferField {
    char Text1[9];
    char Text2[13];
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    char Char6;
    char Text7[13];
    char Text8[21];
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    char Text12[13];
    char Text13[17];
    char Char14;
    char Text15[11];
    char Char16;
    char Text17[31];
    char Char18;
    std::int32_t Int19;
    char Text20[121];
    std::int32_t Int21;
    char Text22[11];
    char Text23[11];
    char Text24[16];
    char Text25[9];
    char Text26[9];
    std::int32_t Int27;
    char Text28[16];
    char Text29[21];
    std::int32_t Int30;
    char Char31;
    std::int32_t Int32;
    char Text33[33];
    std::int32_t Int34;
    char Text35[11];
};

}  // namespace OMBRELAPI
