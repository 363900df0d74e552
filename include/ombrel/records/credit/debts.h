/*
 * Flat records for debts, their extensions, the last day's balance and the debt history, each as a
 * selection paired with the record that describes one result. The selections are filled in by the
 * caller and have no defaults, so they need zeroing first. Records of one topic place similar
 * members differently, so carry values from one type to another by name and not with a block copy.
 */
#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the debts of the credit account.
struct CTovrCreditQryCreditDebtField {
    // This selection is made of chars alone, so it needs no padding: 13 + 21 + 1 + 1 + 11 + 17 + 1
    // + 31 gives 96 bytes.
    char Text1[13];
    char Text2[21];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
    char Char7;
    char Text8[31];
};

/// One debt of the credit account.
struct CTovrCreditCreditDebtField {
    char Text1[9];
    char Text2[21];
    char Char3;
    char Char4;
    char Char5;
    char Text6[11];
    char Text7[13];
    char Text8[17];
    char Char9;
    char Text10[11];
    char Char11;
    char Text12[31];
    char Text13[9];
    char Text14[9];
    char Text15[9];
    std::int32_t Int16;
    // Binary floating point can't hold most decimal fractions exactly: 0.1 + 0.2 does not equal
    // 0.3. Compare the Real members with a tolerance.
    double Real17;
    std::int32_t Int18;
    double Real19;
    double Real20;
    double Real21;
    std::int32_t Int22;
    char Text23[16];
    char Text24[21];
    char Char25;
    std::int32_t Int26;
    double Real27;
    double Real28;
    std::int32_t Int29;
    char Text30[11];
};

/// Selects extensions of debts.
struct CTovrCreditQryDebtExtendField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    // The texts and chars before this take 57 bytes, so with 4-byte alignment it starts at offset
    // 60. Compare selections member by member, since memcmp would also read the three padding
    // bytes.
    std::int32_t Int6;
    char Text7[9];
    char Text8[9];
    char Text9[17];
    char Text10[33];
    std::int32_t Int11;
};

/// One extension of a debt.
struct CTovrCreditDebtExtendField {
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
    char Text12[21];
    char Text13[9];
    char Text14[9];
    char Char15;
    // Room for 80 bytes and the terminator. In an encoding with two bytes to a character that is
    // 40 characters, so cut longer text at a character boundary.
    char Text16[81];
    double Real17;
    double Real18;
    std::int32_t Int19;
    char Text20[21];
    char Text21[16];
    char Text22[9];
    char Text23[9];
    char Text24[9];
    char Text25[16];
    char Text26[21];
    std::int32_t Int27;
    char Char28;
    char Text29[33];
    std::int32_t Int30;
    char Text31[11];
};

/// Asks what a customer owed on the last day.
struct CTovrCreditQryCustLastDayDebtField {
    char Text1[13];
};

/// What a customer owed on the last day.
struct CTovrCreditCustLastDayDebtField {
    char Text1[13];
    char Text2[11];
    double Real3;
    double Real4;
};

/// Asks for the debt history of the credit account.
struct CTovrCreditQryHistoryDebtInfoField {
    // The members match those of the history selections for orders and trades in type, width and
    // order, but the three are distinct types and can't be assigned to one another.
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One entry of the debt history.
struct CTovrCreditHistoryDebtInfoField {
    char Text1[9];
    char Text2[13];
    char Text3[81];
    char Text4[9];
    char Text5[39];
    std::int32_t Int6;
    char Char7;
    char Text8[11];
    char Text9[31];
    char Text10[81];
    std::int32_t Int11;
    double Real12;
    std::int32_t Int13;
    double Real14;
    double Real15;
    double Real16;
    std::int32_t Int17;
    std::int32_t Int18;
    double Real19;
    double Real20;
    char Text21[9];
    double Real22;
    double Real23;
    double Real24;
    // Holds three characters and the terminator; a text of four would not fit.
    char Text25[4];
    double Real26;
    char Text27[9];
    std::int32_t Int28;
    double Real29;
    char Text30[9];
    double Real31;
    double Real32;
    double Real33;
    double Real34;
    std::int32_t Int35;
    double Real36;
    double Real37;
    std::int32_t Int38;
    double Real39;
    std::int32_t Int40;
    double Real41;
    double Real42;
    char Text43[9];
    std::int32_t Int44;
    double Real45;
    double Real46;
    double Real47;
    char Text48[9];
    char Text49[39];
    double Real50;
    double Real51;
    double Real52;
    double Real53;
    double Real54;
    std::int32_t Int55;
    double Real56;
    char Text57[41];
    std::int32_t Int58;
    std::int32_t Int59;
};

}  // namespace OMBRELAPI
