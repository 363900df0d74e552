#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the classification by region.
struct CTovrQryRegionInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One entry of the classification by region.
struct CTovrRegionDataField {
    char Text1[39];
    char Text2[51];
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[13];
    std::int32_t Int6;
    char Text7[101];
    char Text8[601];
    char Text9[201];
    char Char10;
    char Text11[31];
    std::int32_t Int12;
};

/// Asks for the constituents of a region.
struct CTovrQryRegionConstituentsInfoField {
    char Text1[31];
    std::int32_t Int2;
    std::int32_t Int3;
};

/// One constituent of a region.
struct CTovrRegionConstituentsDataField {
    char Text1[31];
    char Text2[51];
    char Text3[9];
    char Text4[9];
    char Text5[11];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
};

/// Asks for the list of region codes.
struct CTovrQryRegionCodeListField {
    std::int32_t Int1;
    std::int32_t Int2;
};

/// One entry of the list of region codes.
struct CTovrRegionCodeListDataField {
    char Text1[601];
    char Text2[31];
    std::int32_t Int3;
};

}  // namespace OMBRELAPI
