#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the positions of the stock account.
struct CTovrQryPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
};

/// One position of the stock account, whether queried or pushed.
struct CTovrPositionField {
    char Text1[31];
    char Text2[13];
    char Text3[17];
    char Char4;
    char Char5;
    char Text6[11];
    char Text7[9];
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    double Real14;
    std::int32_t Int15;
    std::int32_t Int16;
    std::int32_t Int17;
    std::int32_t Int18;
    std::int32_t Int19;
    double Real20;
    char Text21[41];
    std::int32_t Int22;
    std::int32_t Int23;
    double Real24;
    double Real25;
    double Real26;
    std::int32_t Int27;
    double Real28;
    std::int32_t Int29;
    double Real30;
    double Real31;
};

}  // namespace OMBRELAPI
