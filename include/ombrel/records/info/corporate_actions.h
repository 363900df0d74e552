#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the rights adjustments of a share.
struct CTovrQryRightsAdjustmentInfoField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One rights adjustment.
struct CTovrRightsAdjustmentDataField {
    char Text1[9];
    double Real2;
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    char Char8;
    char Text9[31];
    std::int32_t Int10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    char Text15[11];
    double Real16;
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    char Text21[11];
};

/// Selects the dividends of a share.
struct CTovrQryDividendInfoField {
    char Text1[9];
    char Text2[9];
    char Text3[11];
    char Char4;
    char Text5[31];
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One dividend of a share.
struct CTovrDividendDataField {
    char Text1[9];
    char Text2[11];
    char Text3[9];
    double Real4;
    double Real5;
    double Real6;
    char Text7[9];
    char Text8[9];
    char Text9[9];
    char Text10[9];
    char Text11[9];
    char Text12[9];
    char Text13[9];
    double Real14;
    char Text15[11];
    std::int32_t Int16;
    char Text17[9];
    char Text18[501];
    double Real19;
    double Real20;
    char Text21[201];
    char Text22[9];
    char Text23[101];
    char Char24;
    char Text25[31];
    std::int32_t Int26;
};

/// Selects the rights issues of a share.
struct CTovrQryRightIssueInfoField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One rights issue.
struct CTovrRightIssueDataField {
    char Text1[9];
    char Text2[11];
    double Real3;
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    char Text8[9];
    char Text9[9];
    char Text10[9];
    char Text11[9];
    char Text12[9];
    char Text13[9];
    char Text14[9];
    char Text15[9];
    char Text16[9];
    char Text17[9];
    char Text18[9];
    char Text19[9];
    char Text20[9];
    double Real21;
    char Text22[11];
    char Text23[9];
    char Text24[151];
    char Text25[41];
    double Real26;
    double Real27;
    char Text28[31];
    double Real29;
    char Char30;
    char Text31[31];
    std::int32_t Int32;
};

/// Selects issuances of shares.
struct CTovrReqQryShareIssuanceField {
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

/// One issuance of shares.
struct CTovrShareIssuanceField {
    char Char1;
    char Text2[31];
    char Text3[41];
    char Text4[31];
    char Text5[41];
    char Text6[9];
    double Real7;
    std::int32_t Int8;
    char Text9[9];
    char Text10[31];
    char Text11[9];
    char Char12;
    std::int32_t Int13;
    std::int32_t Int14;
    char Text15[33];
    char Text16[33];
    char Char17;
    char Char18;
    char Char19;
    char Char20;
    char Text21[51];
    char Text22[3001];
    char Text23[33];
    char Text24[9];
    char Text25[33];
    char Text26[33];
};

}  // namespace OMBRELAPI
