#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the capital history of the stock account.
struct CTovrReqQryHistoryCapitalField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One entry of the capital history.
struct CTovrHistoryCapitalField {
    char Text1[9];
    char Text2[13];
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    std::int32_t Int10;
    std::int32_t Int11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
};

/// Selects past deliveries of the stock account.
struct CTovrReqQryHistoryDeliveryField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[31];
    char Text5[256];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One past delivery.
struct CTovrHistoryDeliveryField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[31];
    char Text5[41];
    char Text6[4];
    char Text7[31];
    char Text8[4];
    char Text9[4];
    char Text10[41];
    double Real11;
    double Real12;
    std::int32_t Int13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    double Real18;
    char Text19[13];
    char Text20[11];
    std::int32_t Int21;
    double Real22;
    std::int32_t Int23;
    std::int32_t Int24;
    double Real25;
    double Real26;
    char Text27[13];
    char Text28[13];
};

/// Asks for the detailed fund history of the stock account.
struct CTovrReqQryHistoryFundDetailField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[256];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One entry of the detailed fund history.
struct CTovrHistoryFundDetailField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Text4[13];
    char Text5[31];
    char Text6[21];
    char Text7[9];
    char Text8[31];
    double Real9;
    double Real10;
    double Real11;
    char Text12[81];
    char Text13[5];
    char Text14[11];
    char Text15[31];
    std::int32_t Int16;
    std::int32_t Int17;
};

/// Selects past holdings of the stock account.
struct CTovrReqQryHistoryHoldField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One past holding.
struct CTovrHistoryHoldField {
    char Text1[9];
    char Text2[13];
    char Text3[31];
    char Text4[11];
    char Text5[4];
    char Text6[31];
    char Text7[31];
    char Text8[4];
    char Text9[4];
    char Text10[41];
    std::int32_t Int11;
    std::int32_t Int12;
    double Real13;
    double Real14;
    std::int32_t Int15;
    std::int32_t Int16;
    double Real17;
};

}  // namespace OMBRELAPI
