#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the Greeks of an option.
struct CTovrReqOptionGreeceField {
    char Char1;
    char Text2[31];
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    double Real7;
};

/// The Greeks of an option.
struct CTovrRspOptionGreeceField {
    char Char1;
    char Text2[31];
    char Char3;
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
};

/// Selects the end-of-day prices of an option.
struct CTovrQryChinaOptionEodPricesField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[8];
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// An option's prices at the end of one day.
struct CTovrChinaOptionEodPricesField {
    double Real1;
    double Real2;
    double Real3;
    char Text4[8];
    double Real5;
    double Real6;
    double Real7;
    std::int32_t Int8;
    std::int32_t Int9;
    double Real10;
    std::int32_t Int11;
    double Real12;
    std::int32_t Int13;
    double Real14;
    char Text15[31];
    char Text16[9];
};

/// Selects the end-of-day prices of an index future.
struct CTovrQryCindexfutureseodPricesField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[8];
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// An index future's prices at the end of one day.
struct CTovrCindexfutureseodPricesField {
    double Real1;
    double Real2;
    double Real3;
    char Text4[8];
    double Real5;
    char Char6;
    double Real7;
    double Real8;
    std::int32_t Int9;
    std::int32_t Int10;
    double Real11;
    std::int32_t Int12;
    char Text13[31];
    double Real14;
    std::int32_t Int15;
    char Text16[9];
};

}  // namespace OMBRELAPI
