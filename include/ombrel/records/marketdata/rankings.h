#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the industry or conception indexes that rose or fell the most; the operation decides which.
struct CTovrQryIndexUpDownTopNDataField {
    char Text1[9];
    char Text2[9];
};

/// One of the industry or conception indexes that rose or fell the most.
struct CTovrIndexUpDownTopNDataField {
    char Text1[9];
    std::int32_t Int2;
    char Text3[31];
    char Text4[41];
    double Real5;
};

/// One of the hottest industry or conception indexes; the queries for them take no record.
struct CTovrIndexHottestTopNDataField {
    char Text1[31];
    char Text2[41];
    double Real3;
};

/// A pushed entry of the up, down or upper-limit ranking of industry or conception indexes.
struct CTovrIndexRankNDataField {
    char Text1[31];
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    double Real9;
    char Text10[9];
    char Text11[9];
    char Char12;
    char Text13[31];
    char Text14[41];
    char Char15;
    char Text16[31];
    char Text17[41];
    char Char18;
    char Text19[31];
    char Text20[41];
    char Char21;
    char Text22[31];
    char Text23[41];
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    std::int32_t Int29;
};

/// The pushed stock header data.
struct CTovrStockHeaderDataField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    double Real4;
    std::int32_t Int5;
    char Text6[31];
    char Text7[31];
    char Text8[9];
    char Text9[9];
    std::int32_t Int10;
};

}  // namespace OMBRELAPI
