#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the daily quotations of a stock.
struct CTovrReqQryStockDayQuotationField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One day's quotation of a stock.
struct CTovrStockDayQuotationField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[4];
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    char Text21[11];
    std::int32_t Int22;
    std::int32_t Int23;
    double Real24;
    double Real25;
    double Real26;
};

/// Selects GGT end-of-day prices.
struct CTovrQryGGTEODPricesField {
    char Char1;
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One set of GGT end-of-day prices.
struct CTovrGGTEODPricesField {
    std::int64_t Long1;
    char Char2;
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    char Text11[31];
    double Real12;
    double Real13;
    char Text14[9];
    char Text15[9];
    char Text16[31];
    std::int32_t Int17;
    std::int32_t Int18;
};

/// Asks how a security's prices are distributed.
struct CTovrQryPriceDistributionInfoField {
    char Text1[9];
    char Text2[9];
    std::int32_t Int3;
    std::int32_t Int4;
    char Char5;
    char Text6[31];
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One distribution of a security's prices.
struct CTovrPriceDistributionDataField {
    char Text1[9];
    std::int32_t Int2;
    double Real3;
    std::int32_t Int4;
    std::int32_t Int5;
    char Text6[1025];
    char Char7;
    char Text8[31];
    std::int32_t Int9;
};

/// Asks for the extremes of a security's price.
struct CTovrQryPriceExtremumInfoField {
    char Text1[9];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    std::int32_t Int6;
    std::int32_t Int7;
};

/// The extremes of a security's price.
struct CTovrPriceExtremumDataField {
    char Text1[9];
    char Text2[9];
    std::int32_t Int3;
    double Real4;
    char Text5[9];
    char Text6[9];
    std::int32_t Int7;
    double Real8;
    char Char9;
    char Text10[31];
    std::int32_t Int11;
};

/// Asks for the history of a security's flow of funds.
struct CTovrQryHistoryFundsFlowInfoField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One entry of the history of a security's flow of funds.
struct CTovrHistoryFundsFlowDataField {
    char Text1[9];
    double Real2;
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    char Char18;
    char Text19[31];
    std::int32_t Int20;
};

}  // namespace OMBRELAPI
