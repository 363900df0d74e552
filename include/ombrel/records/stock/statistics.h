#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the history of the stock account's profit on shares.
struct CTovrReqQryHisShareProfitField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
};

/// One entry of the history of profit on shares.
struct CTovrHisShareProfitField {
    char Text1[13];
    char Char2;
    char Text3[31];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    char Text9[9];
    std::int32_t Int10;
    std::int32_t Int11;
};

/// Asks for a customer's capital over a period.
struct CTovrReqQryCustPeriodCapiDataField {
    char Text1[13];
    char Char2;
    char Text3[9];
    char Text4[9];
};

/// A customer's capital figures for a period.
struct CTovrCustPeriodCapiDataField {
    char Text1[13];
    char Text2[9];
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    char Char7;
    double Real8;
};

/// Asks for a customer's profit over a period.
struct CTovrReqQryCustPeriodProfitDataField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// A customer's profit figures for a period.
struct CTovrCustPeriodProfitDataField {
    char Text1[13];
    char Text2[4];
    char Text3[31];
    double Real4;
    std::int32_t Int5;
    std::int32_t Int6;
    double Real7;
};

/// Asks for statistics on the stock account's orders.
struct CTovrQryOrderStatisticsField {
    char Text1[13];
    std::int32_t Int2;
    char Text3[9];
    char Text4[9];
};

/// One set of order statistics.
struct CTovrOrderStatisticsField {
    char Text1[9];
    char Text2[13];
    std::int32_t Int3;
    std::int32_t Int4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
};

/// Asks for information on big investors.
struct CTovrQryBigInvestorInfoField {
    char Text1[13];
    std::int32_t Int2;
};

/// Information on one big investor.
struct CTovrBigInvestorInfoField {
    char Text1[13];
    std::int32_t Int2;
    char Text3[129];
};

}  // namespace OMBRELAPI
