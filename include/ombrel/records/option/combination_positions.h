#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects combination positions.
struct CTovrOptionQryCombPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
    char Char7;
};

/// One combination position.
struct CTovrOptionCombPositionField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[11];
    char Text5[9];
    char Char6;
    char Text7[31];
    char Char8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    std::int32_t Int17;
    char Text18[11];
};

/// Asks for the details of combination positions.
struct CTovrOptionQryCombPosDetailField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
    char Char7;
    char Text8[21];
    char Char9;
};

/// The details of one combination position.
struct CTovrOptionCombPosDetailField {
    char Text1[9];
    char Text2[21];
    char Char3;
    char Text4[31];
    char Text5[11];
    char Text6[13];
    char Text7[17];
    char Char8;
    char Text9[11];
    char Char10;
    std::int32_t Int11;
    std::int32_t Int12;
    char Text13[9];
    char Text14[9];
    char Char15;
    std::int32_t Int16;
    char Text17[31];
    std::int32_t Int18;
    std::int32_t Int19;
    char Char20;
    char Char21;
    char Text22[31];
    std::int32_t Int23;
    std::int32_t Int24;
    char Char25;
    char Char26;
    char Text27[31];
    std::int32_t Int28;
    std::int32_t Int29;
    char Char30;
    char Char31;
    char Text32[31];
    std::int32_t Int33;
    std::int32_t Int34;
    char Char35;
    char Char36;
    std::int32_t Int37;
    std::int32_t Int38;
    std::int32_t Int39;
    std::int32_t Int40;
    std::int32_t Int41;
    std::int32_t Int42;
    char Text43[11];
};

}  // namespace OMBRELAPI
