#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the positions of the credit account.
struct CTovrCreditQryPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
};

/// One position of the credit account, whether queried or pushed.
struct CTovrCreditPositionField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[11];
    char Text5[9];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    std::int32_t Int15;
    double Real16;
    double Real17;
    double Real18;
    std::int32_t Int19;
    std::int32_t Int20;
    std::int32_t Int21;
    double Real22;
    std::int32_t Int23;
    std::int32_t Int24;
    std::int32_t Int25;
    std::int32_t Int26;
    std::int32_t Int27;
    std::int32_t Int28;
    double Real29;
    std::int32_t Int30;
    double Real31;
    double Real32;
    double Real33;
    double Real34;
    std::int32_t Int35;
    double Real36;
    double Real37;
    double Real38;
    double Real39;
    std::int32_t Int40;
    std::int32_t Int41;
    double Real42;
    double Real43;
    double Real44;
    double Real45;
    double Real46;
    std::int32_t Int47;
    char Text48[41];
    double Real49;
    char Text50[11];
};

}  // namespace OMBRELAPI
