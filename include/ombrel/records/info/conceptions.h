#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the classification by conception.
struct CTovrQryConceptionInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One entry of the classification by conception.
struct CTovrConceptionDataField {
    char Text1[51];
    char Text2[101];
    char Text3[9];
    char Text4[9];
    char Text5[11];
    char Text6[39];
    char Text7[51];
    std::int32_t Int8;
    std::int32_t Int9;
    char Text10[13];
    std::int32_t Int11;
    char Text12[101];
    char Text13[601];
    char Text14[201];
    char Text15[41];
    char Text16[51];
    char Char17;
    char Text18[31];
    std::int32_t Int19;
};

/// Asks for the constituents of a conception.
struct CTovrQryConceptionConstituentsInfoField {
    char Text1[31];
    std::int32_t Int2;
    std::int32_t Int3;
};

/// One constituent of a conception.
struct CTovrConceptionConstituentsDataField {
    char Text1[51];
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[11];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
};

/// Asks for the list of conception codes.
struct CTovrQryConceptionCodeListField {
    std::int32_t Int1;
    std::int32_t Int2;
};

/// One entry of the list of conception codes.
struct CTovrConceptionCodeListDataField {
    char Text1[601];
    char Text2[9];
    double Real3;
    char Text4[31];
    std::int32_t Int5;
};

}  // namespace OMBRELAPI
