/*
 * Flat records for conditional orders and their cancellations: two selections for a caller to fill
 * in, and two records that describe one entry each. The texts lie inside the structs and there are
 * no pointers, so a plain assignment copies a record whole, which is enough to keep it after a
 * callback. The number in a member's name is its position, so inserting a member puts the later
 * names out of step.
 */
#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the conditional orders of the credit account.
struct CTovrCreditQryCondOrderField {
    // No member has a default. Declare the selection with empty braces to zero it; a bare local
    // variable holds indeterminate bytes.
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[11];
    std::int32_t Int5;
    char Text6[9];
    char Text7[9];
    char Text8[17];
    char Text9[33];
    std::int32_t Int10;
};

/// One conditional order of the credit account.
struct CTovrCreditCondOrderField {
    char Char1;
    char Text2[13];
    char Text3[17];
    char Text4[11];
    char Text5[31];
    // Four separate chars, not a text: none brings its own terminator, so compare them singly and
    // don't print them as a string.
    char Char6;
    char Char7;
    char Char8;
    char Char9;
    double Real10;
    std::int32_t Int11;
    char Char12;
    char Char13;
    char Char14;
    char Text15[9];
    std::int32_t Int16;
    std::int32_t Int17;
    char Char18;
    char Text19[21];
    char Char20;
    std::int32_t Int21;
    char Text22[33];
    std::int32_t Int23;
    char Char24;
    char Char25;
    char Char26;
    double Real27;
    std::int32_t Int28;
    std::int32_t Int29;
    std::int32_t Int30;
    std::int32_t Int31;
    char Text32[31];
    char Char33;
    double Real34;
    std::int32_t Int35;
    std::int32_t Int36;
    char Text37[31];
    std::int32_t Int38;
    char Text39[9];
    char Char40;
    char Text41[81];
    char Text42[16];
    char Text43[9];
    char Text44[9];
    std::int32_t Int45;
    char Text46[9];
    char Text47[9];
    char Text48[16];
    char Text49[9];
    std::int32_t Int50;
    std::int32_t Int51;
    char Text52[11];
    char Text53[11];
    char Text54[16];
    char Text55[21];
    char Text56[31];
    char Char57;
    double Real58;
    char Text59[31];
    char Char60;
    char Text61[31];
    char Text62[11];
};

/// Selects cancellations of the credit account's conditional orders.
struct CTovrCreditQryCondOrderActionField {
    char Text1[13];
    char Char2;
    char Text3[11];
    char Text4[33];
    std::int32_t Int5;
};

/// One cancellation of a conditional order of the credit account.
struct CTovrCreditCancelCondOrderField {
    char Text1[9];
    char Char2;
    // Ten bytes precede this member, so with 4-byte alignment it starts at offset 12, after two
    // bytes of padding.
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    char Char7;
    char Char8;
    std::int32_t Int9;
    std::int32_t Int10;
    char Text11[33];
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    std::int32_t Int15;
    char Text16[11];
    char Text17[13];
    char Text18[17];
    char Text19[11];
    char Text20[16];
    char Text21[9];
    char Text22[9];
    char Text23[16];
    char Text24[21];
    char Text25[11];
};

}  // namespace OMBRELAPI
