#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the description of a bond.
struct CTovrQryCBondDescriptionField {
    char Text1[9];
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// Describes one bond.
struct CTovrCBondDescriptionField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Text4[9];
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    char Text10[9];
    char Text11[9];
    char Text12[9];
    double Real13;
    char Text14[9];
    char Text15[4];
    char Text16[101];
    char Text17[9];
    char Text18[101];
    char Text19[9];
    char Text20[9];
    char Text21[9];
    std::int32_t Int22;
    double Real23;
    double Real24;
    std::int32_t Int25;
    std::int32_t Int26;
    std::int32_t Int27;
    std::int32_t Int28;
    std::int32_t Int29;
    std::int32_t Int30;
    char Text31[9];
    char Text32[21];
    char Text33[11];
    char Text34[9];
    double Real35;
};

/// Selects issuances of bonds.
struct CTovrReqQryBondIssuanceField {
    char Text1[9];
    char Text2[9];
    char Text3[9];
    char Text4[9];
    char Char5;
    char Text6[31];
    char Char7;
    char Char8;
    std::int32_t Int9;
    std::int32_t Int10;
};

/// One issuance of bonds.
struct CTovrBondIssuanceField {
    char Char1;
    char Text2[31];
    char Text3[41];
    char Text4[9];
    char Text5[31];
    char Text6[41];
    double Real7;
    std::int32_t Int8;
    char Text9[9];
    char Text10[9];
    char Text11[9];
    char Text12[31];
    char Text13[41];
    double Real14;
    double Real15;
    double Real16;
    char Text17[9];
    char Text18[9];
    char Char19;
    std::int32_t Int20;
    std::int32_t Int21;
    char Text22[31];
    double Real23;
};

/// Selects the amounts of a bond.
struct CTovrQryCBondAmountField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One entry on the amount of a bond.
struct CTovrCBondAmountField {
    char Char1;
    char Text2[31];
    char Text3[9];
    std::int32_t Int4;
    double Real5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// Selects the daily quotations of a bond.
struct CTovrQryBondDayQuotationField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One day's quotation of a bond.
struct CTovrBondDayQuotationField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[11];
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
    char Text15[11];
    std::int32_t Int16;
    std::int32_t Int17;
};

/// Selects the conversion prices of a bond.
struct CTovrQryCBondConvPriceField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One conversion price of a bond.
struct CTovrCBondConvPriceField {
    char Text1[9];
    char Text2[3];
    double Real3;
    char Text4[9];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
    char Text8[31];
};

/// Selects the valuations of a CC bond.
struct CTovrQryCCBondValuationField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One valuation of a CC bond.
struct CTovrCCBondValuationField {
    char Text1[31];
    char Text2[9];
    std::int32_t Int3;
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
};

}  // namespace OMBRELAPI
