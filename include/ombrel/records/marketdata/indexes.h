#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// The pushed data of an industry index.
struct CTovrIndustryIndexDataField {
    double Real1;
    double Real2;
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    char Text7[9];
    char Text8[9];
    std::int32_t Int9;
    char Text10[31];
    std::int32_t Int11;
    double Real12;
    double Real13;
};

/// The pushed data of a conception index.
struct CTovrConceptionIndexDataField {
    double Real1;
    double Real2;
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    char Text7[9];
    char Text8[9];
    std::int32_t Int9;
    char Text10[31];
    std::int32_t Int11;
    double Real12;
    double Real13;
};

/// The pushed data of a region index.
struct CTovrRegionIndexDataField {
    double Real1;
    double Real2;
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    char Text7[9];
    char Text8[9];
    std::int32_t Int9;
    char Text10[31];
    std::int32_t Int11;
};

/// The pushed data of a stock index.
struct CTovrStockIndexDataField {
    char Text1[9];
    char Char2;
    char Text3[31];
    double Real4;
    double Real5;
    std::int64_t Long6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    char Text11[9];
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
};

/// The pushed rapid data of a security index.
struct CTovrRapidSecurityIndexDataField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[41];
    double Real5;
    double Real6;
    std::int64_t Long7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    char Text13[9];
    std::int32_t Int14;
};

/// Asks for the minute K-line of an industry index.
struct CTovrQryIndustryIndexMinKDataField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Text4[9];
    char Text5[9];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One bar of an industry index's minute K-line.
struct CTovrIndustryIndexMinKDataField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    std::int32_t Int11;
    std::int32_t Int12;
    double Real13;
    double Real14;
};

/// Asks for the minute K-line of a conception index.
struct CTovrQryConceptionIndexMinKDataField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Text4[9];
    char Text5[9];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One bar of a conception index's minute K-line.
struct CTovrConceptionIndexMinKDataField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    std::int32_t Int11;
    std::int32_t Int12;
    double Real13;
    double Real14;
};

/// Asks for the minute K-line of a stock index.
struct CTovrQryStockIndexMinKDataField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[9];
    char Text6[9];
    char Char7;
    std::int32_t Int8;
    std::int32_t Int9;
};

/// One bar of a stock index's minute K-line.
struct CTovrStockIndexMinKDataField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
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
    std::int32_t Int17;
    std::int32_t Int18;
};

}  // namespace OMBRELAPI
