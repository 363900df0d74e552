#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the history of the credit account's profit on shares.
struct CTovrCreditQryHisShareProfitField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
};

/// One entry of the history of the credit account's profit on shares.
struct CTovrCreditHisShareProfitField {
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

/// Asks for a credit customer's capital over a period.
struct CTovrCreditQryCustPeriodCapiDataField {
    char Text1[13];
    char Char2;
    char Text3[9];
    char Text4[9];
};

/// A credit customer's capital figures for a period.
struct CTovrCreditCustPeriodCapiDataField {
    char Text1[13];
    char Text2[9];
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    char Char7;
};

/// Asks for a credit customer's profit over a period.
struct CTovrCreditQryCustPeriodProfitDataField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// A credit customer's profit figures for a period.
struct CTovrCreditCustPeriodProfitDataField {
    char Text1[13];
    char Text2[4];
    char Text3[31];
    double Real4;
    std::int32_t Int5;
    std::int32_t Int6;
};

}  // namespace OMBRELAPI
