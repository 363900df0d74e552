#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the data of a closed-end fund.
struct CTovrQryChinaClosedFundField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One set of figures of a closed-end fund.
struct CTovrChinaClosedFundField {
    double Real1;
    double Real2;
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    char Text10[4];
    double Real11;
    char Text12[31];
    double Real13;
    double Real14;
    double Real15;
    std::int32_t Int16;
    std::int32_t Int17;
    double Real18;
    double Real19;
    char Text20[9];
    std::int32_t Int21;
    std::int32_t Int22;
};

/// Selects the data of a hedge fund.
struct CTovrQryChinaHedgeFundField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One set of figures of a hedge fund.
struct CTovrChinaHedgeFundField {
    char Text1[9];
    char Text2[4];
    char Text3[31];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    std::int32_t Int8;
    std::int32_t Int9;
    char Text10[9];
};

/// Selects the data of a mutual fund.
struct CTovrQryChinaMutualFundField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One set of figures of a mutual fund.
struct CTovrChinaMutualFundField {
    char Text1[9];
    std::int32_t Int2;
    char Text3[4];
    std::int32_t Int4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    std::int32_t Int12;
    std::int32_t Int13;
    char Text14[9];
    double Real15;
    char Text16[31];
};

/// Selects the dividends of a mutual fund.
struct CTovrQryChinaMFDividendField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One dividend of a mutual fund.
struct CTovrChinaMFDividendField {
    double Real1;
    double Real2;
    char Text3[9];
    std::int32_t Int4;
    char Text5[9];
    char Text6[100];
    char Text7[9];
    char Text8[9];
    char Text9[9];
    char Text10[9];
    char Text11[31];
    char Text12[9];
    char Text13[9];
    char Text14[9];
    char Text15[9];
    std::int32_t Int16;
    char Text17[10];
    char Text18[4];
    double Real19;
    char Text20[9];
    char Text21[9];
    double Real22;
    char Text23[9];
    char Text24[8];
    char Text25[9];
};

/// Asks which index a mutual fund tracks.
struct CTovrQryChinaMutualFundTrackingIndexField {
    char Char1;
    char Text2[31];
    char Char3;
    std::int32_t Int4;
    std::int32_t Int5;
};

/// An index that a mutual fund tracks.
struct CTovrChinaMutualFundTrackingIndexField {
    char Char1;
    char Text2[31];
    char Text3[31];
    std::int32_t Int4;
    std::int32_t Int5;
};

/// Asks for the floating shares of a mutual fund.
struct CTovrQryChinaMutualFundFloatShareField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One entry on the floating shares of a mutual fund.
struct CTovrChinaMutualFundFloatShareField {
    char Char1;
    char Text2[31];
    char Text3[9];
    double Real4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// Selects daily money-market income.
struct CTovrQryCMoneyMarketDailyFIncomeField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One day's money-market income.
struct CTovrCMoneyMarketDailyFIncomeField {
    double Real1;
    char Text2[9];
    char Text3[9];
    char Text4[9];
    double Real5;
    std::int32_t Int6;
    std::int32_t Int7;
    char Text8[31];
    double Real9;
    double Real10;
};

}  // namespace OMBRELAPI
