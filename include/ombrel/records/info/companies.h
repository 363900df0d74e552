#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the description of a company.
struct CTovrQryCompanyDescriptionInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// Describes a company, mostly in long texts.
struct CTovrCompanyDescriptionDataField {
    char Text1[160];
    char Text2[9];
    char Text3[3001];
    char Text4[6001];
    char Text5[801];
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    char Char10;
    char Text11[31];
    std::int32_t Int12;
};

/// Asks how a company's sales divide into segments.
struct CTovrQrySalesSegmentInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One segment of a company's sales.
struct CTovrSalesSegmentDataField {
    char Text1[9];
    char Text2[11];
    std::int32_t Int3;
    char Text4[101];
    double Real5;
    double Real6;
    double Real7;
    std::int32_t Int8;
    char Char9;
    char Text10[31];
    std::int32_t Int11;
};

/// Asks for a company's financial indicators.
struct CTovrQryFinancialIndicatorInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One set of a company's financial indicators.
struct CTovrFinancialIndicatorDataField {
    char Text1[9];
    char Text2[9];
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
    double Real18;
    double Real19;
    double Real20;
    double Real21;
    double Real22;
    double Real23;
    double Real24;
    char Char25;
    char Text26[31];
    std::int32_t Int27;
};

/// Asks for the indicators by which a stock is assessed.
struct CTovrReqQryStockAssessIndicatorField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One set of a stock's assessment indicators.
struct CTovrStockAssessIndicatorField {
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
    double Real21;
    double Real22;
    double Real23;
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    double Real29;
    double Real30;
    double Real31;
    double Real32;
    double Real33;
    double Real34;
    double Real35;
    char Text36[3];
    char Text37[3];
    std::int32_t Int38;
    std::int32_t Int39;
};

/// Asks for rolling consensus figures.
struct CTovrReqQryConsensusRollingDataField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    char Text5[41];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One set of rolling consensus figures.
struct CTovrConsensusRollingDataField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[41];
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
    char Text20[9];
    double Real21;
    std::int32_t Int22;
    std::int32_t Int23;
};

}  // namespace OMBRELAPI
