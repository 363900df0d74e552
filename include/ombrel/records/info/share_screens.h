#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects trading suspensions of A shares.
struct CTovrQryAShareTradingSuspensionField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[9];
    char Text6[9];
    char Char7;  ///< Never sent to the server.
    std::int32_t Int8;
    std::int32_t Int9;
};

/// One trading suspension of an A share.
struct CTovrAShareTradingSuspensionField {
    char Char1;
    char Text2[31];
    char Text3[20];
    char Text4[9];
    char Text5[9];
    char Text6[128];
    char Text7[128];
    char Text8[128];
    char Text9[128];
    std::int32_t Int10;
    std::int32_t Int11;
};

/// Asks for the A-share leading index, in general or for selected shares; the operation decides which.
struct CTovrQryAShareLeadingIndexField {
    std::int32_t Int1;
    std::int32_t Int2;
    char Char3;
};

/// One entry of the A-share leading index.
struct CTovrAShareLeadingIndexField {
    char Text1[31];
    char Text2[41];
    char Text3[41];
    char Text4[9];
    char Text5[9];
    double Real6;
    double Real7;
    std::int32_t Int8;
    std::int32_t Int9;
    char Char10;
};

/// Asks for the A shares with consecutive rises.
struct CTovrQryAShareConsecutiveUpField {
    std::int32_t Int1;
    std::int32_t Int2;
};

/// One A share with consecutive rises.
struct CTovrAShareConsecutiveUpField {
    char Char1;
    char Text2[31];
    char Text3[41];
    char Text4[9];
    char Text5[9];
    std::int32_t Int6;
    double Real7;
    double Real8;
    char Text9[1025];
    std::int32_t Int10;
    std::int32_t Int11;
};

}  // namespace OMBRELAPI
