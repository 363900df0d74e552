#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the prices of a commodity future.
struct CTovrQryCommodityFuturesPriceField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[8];
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One set of prices of a commodity future.
struct CTovrCommodityFuturesPriceField {
    double Real1;
    double Real2;
    double Real3;
    char Text4[8];
    char Char5;
    double Real6;
    double Real7;
    std::int32_t Int8;
    std::int32_t Int9;
    double Real10;
    std::int32_t Int11;
    std::int32_t Int12;
    double Real13;
    double Real14;
    char Text15[31];
    char Text16[9];
    std::int32_t Int17;
};

/// Selects spot prices of gold.
struct CTovrQryGoldSpotPricesField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[8];
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One set of spot prices of gold.
struct CTovrGoldSpotPricesField {
    double Real1;
    double Real2;
    double Real3;
    std::int32_t Int4;
    char Text5[31];
    char Text6[8];
    double Real7;
    double Real8;
    std::int32_t Int9;
    double Real10;
    std::int32_t Int11;
    std::int32_t Int12;
    double Real13;
    double Real14;
    char Text15[31];
    char Text16[9];
    std::int32_t Int17;
};

}  // namespace OMBRELAPI
