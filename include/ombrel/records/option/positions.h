#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects option positions.
struct CTovrOptionQryPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
    char Char7;
    char Char8;
};

/// One option position, whether queried or pushed.
struct CTovrOptionPositionField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[11];
    char Text5[9];
    char Char6;
    char Text7[31];
    char Char8;
    char Char9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    double Real14;
    std::int32_t Int15;
    std::int32_t Int16;
    double Real17;
    double Real18;
    std::int32_t Int19;
    std::int32_t Int20;
    double Real21;
    double Real22;
    double Real23;
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    std::int32_t Int29;
    double Real30;
    std::int32_t Int31;
    double Real32;
    std::int32_t Int33;
    std::int32_t Int34;
    std::int32_t Int35;
    std::int32_t Int36;
    std::int32_t Int37;
    std::int32_t Int38;
    double Real39;
    double Real40;
    double Real41;
    double Real42;
    double Real43;
    std::int32_t Int44;
    double Real45;
    char Text46[41];
    char Text47[11];
};

/// Selects the stock positions of the option account.
struct CTovrOptionQryStockPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
};

/// One stock position of the option account.
struct CTovrOptionStockPositionField {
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
    char Text14[11];
};

/// Asks where covered stock positions fall short.
struct CTovrOptionQryInsufficientCoveredStockPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
};

/// One covered stock position that falls short.
struct CTovrOptionInsufficientCoveredStockPositionField {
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
    char Text11[11];
};

}  // namespace OMBRELAPI
