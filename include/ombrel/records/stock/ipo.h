#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the IPOs to be described.
struct CTovrQryIPOInfoField {
    char Char1;
    char Text2[31];
};

/// Describes one IPO.
struct CTovrIPOInfoField {
    char Char1;
    char Text2[31];
    char Char3;
    char Char4;
    char Char5;
    std::int32_t Int6;
    double Real7;
    char Char8;
    char Text9[41];
    char Text10[31];
    char Text11[41];
    std::int32_t Int12;
    std::int32_t Int13;
    char Char14;
    char Text15[9];
    double Real16;
};

/// Asks for the IPO quotas of the stock account.
struct CTovrQryIPOQuotaField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
};

/// One IPO quota of the stock account.
struct CTovrIPOQuotaField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    std::int64_t Long5;
    std::int64_t Long6;
    std::int32_t Int7;
};

/// Asks for the outcome of IPO numbering.
struct CTovrQryIPONumberResultField {
    char Text1[31];
    char Char2;
    char Text3[11];
};

/// One result of IPO numbering.
struct CTovrIPONumberResultField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[41];
    char Text5[11];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
    std::int32_t Int9;
    char Text10[13];
};

/// Asks which IPO numbers were matched.
struct CTovrQryIPOMatchNumberResultField {
    char Text1[31];
    char Char2;
    char Text3[11];
    char Text4[31];
};

/// One result of the matching of IPO numbers.
struct CTovrIPOMatchNumberResultField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[41];
    char Text5[11];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
    double Real9;
    double Real10;
    std::int32_t Int11;
    char Text12[13];
};

/// Selects the placements (rationed issues) to be described.
struct CTovrQryRationalInfoField {
    char Char1;
    char Text2[31];
};

/// Describes one placement.
struct CTovrRationalInfoField {
    char Text1[9];
    char Char2;
    char Text3[31];
    double Real4;
    char Char5;
    char Char6;
    char Char7;
    std::int32_t Int8;
    char Text9[41];
    char Text10[31];
    char Text11[41];
    std::int32_t Int12;
    std::int32_t Int13;
};

}  // namespace OMBRELAPI
