#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the classification by industry.
struct CTovrQryIndustryInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One entry of the classification by industry.
struct CTovrIndustryDataField {
    char Text1[9];
    char Text2[9];
    char Text3[39];
    char Text4[51];
    std::int32_t Int5;
    std::int32_t Int6;
    char Text7[13];
    std::int32_t Int8;
    char Text9[101];
    char Text10[601];
    char Text11[201];
    char Text12[41];
    char Text13[51];
    char Char14;
    char Text15[31];
    std::int32_t Int16;
};

/// Asks for the constituents of an industry.
struct CTovrQryIndustryConstituentsInfoField {
    char Text1[31];
    std::int32_t Int2;
    std::int32_t Int3;
};

/// One constituent of an industry.
struct CTovrIndustryConstituentsDataField {
    char Text1[51];
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[11];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
};

/// Asks for the list of industry codes.
struct CTovrQryIndustryCodeListField {
    std::int32_t Int1;
    std::int32_t Int2;
};

/// One entry of the list of industry codes.
struct CTovrIndustryCodeListDataField {
    char Text1[601];
    char Text2[9];
    double Real3;
    char Text4[31];
    std::int32_t Int5;
};

/// Selects industry classes.
struct CTovrQryIndustryClassInfoField {
    char Char1;
    std::int32_t Int2;
    char Text3[39];
    std::int32_t Int4;
    std::int32_t Int5;
};

/// Describes one industry class.
struct CTovrIndustryClassInfoField {
    char Text1[39];
    char Text2[91];
    std::int32_t Int3;
    char Text4[39];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// Selects SW industry classes.
struct CTovrReqQrySWIndustriesClassField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One entry of the SW industry classification.
struct CTovrSWIndustriesClassField {
    char Char1;
    char Text2[31];
    char Text3[31];
    char Text4[31];
    char Text5[9];
    char Text6[9];
    std::int32_t Int7;
    std::int32_t Int8;
};

}  // namespace OMBRELAPI
