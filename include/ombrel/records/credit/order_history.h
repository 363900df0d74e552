/*
 * Flat records for the past orders and past trades of the credit account. The two selections have
 * the same members in the same order, yet they are separate types, so the compiler catches one
 * passed in place of the other. The result records agree in their first two members and then part,
 * so code for one can't read the other by position.
 */
#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects past orders of the credit account.
struct CTovrCreditQryHistoryOrderEXField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One past order of the credit account.
struct CTovrCreditHistoryOrderEXField {
    char Text1[13];
    char Text2[31];
    // The texts before this fill 13 + 31 = 44 bytes, a multiple of four, so no padding is needed
    // here.
    std::int32_t Int3;
    char Text4[16];
    char Char5;
    char Char6;
    // Four characters and the terminator, as in the next member.
    char Text7[5];
    char Text8[5];
    double Real9;
    std::int32_t Int10;
    char Char11;
    char Char12;
    std::int32_t Int13;
    char Char14;
    std::int32_t Int15;
    char Text16[13];
    char Char17;
    char Char18;
    char Text19[11];
    char Text20[31];
    char Text21[21];
    char Char22;
    char Text23[9];
    char Text24[21];
    char Char25;
    char Char26;
    std::int32_t Int27;
    std::int32_t Int28;
    char Text29[9];
    char Text30[9];
    char Text31[9];
    char Text32[21];
    std::int32_t Int33;
    std::int32_t Int34;
    char Text35[11];
    char Text36[81];
    std::int32_t Int37;
    char Text38[16];
    char Text39[17];
    char Text40[21];
    char Text41[16];
    char Text42[21];
    char Char43;
    char Text44[33];
    char Text45[9];
    std::int32_t Int46;
    char Text47[11];
    char Char48;
    char Text49[11];
    char Char50;
    char Char51;
    char Char52;
    std::int32_t Int53;
    double Real54;
    double Real55;
    std::int32_t Int56;
    char Text57[33];
    char Text58[41];
    char Text59[9];
    std::int32_t Int60;
    std::int32_t Int61;
};

/// Selects past trades of the credit account.
struct CTovrCreditQryHistoryTradeEXField {
    // Zero the selection before setting members, as there are no initialisers to do it.
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One past trade of the credit account.
struct CTovrCreditHistoryTradeEXField {
    char Text1[13];
    char Text2[31];
    char Text3[16];
    char Char4;
    char Text5[21];
    char Char6;
    char Text7[21];
    char Char8;
    char Text9[11];
    char Text10[31];
    char Char11;
    char Char12;
    double Real13;
    // When adding this up over many trades, use a 64-bit total: two values of 2,000,000,000
    // already exceed the 32-bit limit of 2,147,483,647.
    std::int32_t Int14;
    char Text15[9];
    char Text16[9];
    char Text17[21];
    char Text18[13];
    char Text19[9];
    char Text20[17];
    char Text21[21];
    std::int32_t Int22;
    char Text23[11];
    double Real24;
    std::int32_t Int25;
    std::int32_t Int26;
};

}  // namespace OMBRELAPI
