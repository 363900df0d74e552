#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the option securities to be described.
struct CTovrOptionQrySecurityField {
    char Text1[31];
    char Char2;
};

/// Describes one option security.
struct CTovrOptionSecurityField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[31];
    char Text5[41];
    char Text6[31];
    char Text7[41];
    std::int32_t Int8;
    char Char9;
    char Char10;
    char Char11;
    char Char12;
    char Char13;
    char Char14;
    char Char15;
    std::int32_t Int16;
    std::int32_t Int17;
    std::int32_t Int18;
    std::int32_t Int19;
    std::int32_t Int20;
    std::int32_t Int21;
    std::int32_t Int22;
    std::int32_t Int23;
    std::int32_t Int24;
    std::int32_t Int25;
    std::int32_t Int26;
    double Real27;
    char Char28;
    std::int32_t Int29;
    double Real30;
    char Text31[9];
    char Text32[9];
    char Text33[9];
    char Text34[9];
    char Text35[9];
    std::int32_t Int36;
    double Real37;
    double Real38;
    double Real39;
    double Real40;
    std::int32_t Int41;
    std::int32_t Int42;
    std::int32_t Int43;
    std::int32_t Int44;
    std::int32_t Int45;
    double Real46;
    double Real47;
    char Text48[11];
};

/// Selects the combination securities to be described.
struct CTovrOptionQryCombSecurityField {
    char Text1[31];
    char Char2;
    char Char3;
};

/// Describes one combination security.
struct CTovrOptionCombSecurityField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Char4;
    char Text5[31];
    char Text6[41];
    char Char7;
    char Text8[31];
    char Text9[41];
    char Char10;
    char Text11[11];
};

}  // namespace OMBRELAPI
