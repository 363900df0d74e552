#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the IPOs to be described for the credit account.
struct CTovrCreditQryIPOInfoField {
    char Char1;
    char Text2[31];
};

/// Describes one IPO for the credit account.
struct CTovrCreditIPOInfoField {
    char Char1;
    char Text2[31];
    char Char3;
    char Char4;
    char Char5;
    double Real6;
    char Char7;
    char Text8[41];
    char Text9[31];
    char Text10[41];
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    char Char14;
    char Text15[9];
};

/// Asks for the IPO quotas of the credit account.
struct CTovrCreditQryIPOQuotaField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
};

/// One IPO quota of the credit account.
struct CTovrCreditIPOQuotaField {
    char Text1[9];
    char Char2;
    char Text3[11];
    char Char4;
    char Text5[13];
    std::int64_t Long6;
    std::int64_t Long7;
    char Text8[11];
};

/// Asks for the outcome of IPO numbering in the credit account.
struct CTovrCreditQryIPONumberResultField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[11];
};

/// One result of IPO numbering in the credit account.
struct CTovrCreditIPONumberResultField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[11];
    char Char5;
    char Text6[9];
    char Text7[41];
    char Char8;
    char Text9[31];
    std::int32_t Int10;
    char Text11[13];
    char Text12[11];
};

/// Asks which of the credit account's IPO numbers were matched.
struct CTovrCreditQryIPOMatchNumberResultField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[11];
    char Text5[31];
};

/// One result of the matching of the credit account's IPO numbers.
struct CTovrCreditIPOMatchNumberResultField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[11];
    char Char5;
    char Text6[31];
    char Text7[9];
    char Text8[41];
    char Char9;
    std::int32_t Int10;
    double Real11;
    double Real12;
    char Text13[13];
    char Text14[11];
};

/// Selects the placements (rationed issues) to be described for the credit account.
struct CTovrCreditQryRationalInfoField {
    char Char1;
    char Text2[31];
};

/// Describes one placement for the credit account.
struct CTovrCreditRationalInfoField {
    char Text1[9];
    char Char2;
    char Text3[31];
    double Real4;
    char Char5;
    char Char6;
    char Char7;
    char Text8[41];
    char Text9[31];
    char Text10[41];
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
};

}  // namespace OMBRELAPI
