#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// An investor's application for a node; the server's answer carries the same record.
struct CTovrReqInvestorApplyNodeField {
    char Text1[16];
    char Char2;
    char Text3[11];
    char Text4[21];
    char Text5[11];
    char Text6[21];
    char Text7[11];
    std::int32_t Int8;
    char Char9;
};

/// Selects an investor's applications for nodes.
struct CTovrQryInvestorApplyNodeField {
    char Text1[16];
    char Text2[9];
    char Text3[9];
    std::int32_t Int4;
};

/// One application for a node, as a query returns it.
struct CTovrInvestorApplyNodeField {
    std::int32_t Int1;
    char Text2[9];
    char Text3[16];
    char Char4;
    char Text5[11];
    char Text6[21];
    char Text7[11];
    char Text8[21];
    char Text9[11];
    std::int32_t Int10;
    char Text11[16];
    char Char12;
    char Text13[21];
    char Char14;
    char Text15[101];
    char Char16;
    char Text17[16];
    char Text18[21];
};

}  // namespace OMBRELAPI
