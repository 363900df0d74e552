#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the description of a share.
struct CTovrReqQryShareDescriptionField {
    char Char1;
    char Text2[31];
    char Char3;
    std::int32_t Int4;
    std::int32_t Int5;
};

/// Describes one share.
struct CTovrShareDescriptionField {
    char Char1;
    char Text2[31];
    char Text3[81];
    char Text4[151];
    char Text5[151];
    char Text6[61];
    char Text7[16];
    char Text8[9];
    char Text9[9];
    char Text10[4];
    char Text11[31];
    char Text12[31];
    char Text13[9];
    std::int32_t Int14;
    std::int32_t Int15;
};

/// Asks for the description of an ST A share.
struct CTovrQrySTAShareDescriptionField {
    char Char1;
    char Text2[31];
    char Char3;
    std::int32_t Int4;
    std::int32_t Int5;
};

/// Describes one ST A share.
struct CTovrSTAShareDescriptionField {
    char Char1;
    char Text2[31];
    char Text3[41];
    char Text4[16];
    char Text5[9];
    char Text6[9];
    char Text7[31];
    char Text8[9];
    std::int32_t Int9;
    std::int32_t Int10;
};

/// Asks for the names that an A share had before.
struct CTovrReqQryASharePreviousNameField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[9];
    char Text6[9];
    char Text7[9];
    char Text8[9];
    char Char9;
    std::int32_t Int10;
    std::int32_t Int11;
};

/// One former name of an A share.
struct CTovrASharePreviousNameField {
    char Char1;
    char Text2[31];
    char Text3[41];
    char Text4[9];
    char Text5[9];
    char Text6[9];
    std::int32_t Int7;
    std::int32_t Int8;
    std::int32_t Int9;
};

/// Asks which A and H securities are related.
struct CTovrQryAHRelatedSecuritiesField {
    char Char1;
    char Text2[31];
    char Text3[31];
    std::int32_t Int4;
    std::int32_t Int5;
};

/// One relation between A and H securities.
struct CTovrAHRelatedSecuritiesField {
    char Char1;
    char Text2[31];
    char Text3[61];
    char Text4[31];
    char Text5[61];
    char Text6[41];
    std::int32_t Int7;
    std::int32_t Int8;
};

/// Selects a part of the share calendar.
struct CTovrReqQryShareCalendarField {
    char Text1[9];
    char Text2[9];
    char Char3;
    std::int32_t Int4;
    std::int32_t Int5;
};

/// One entry of the share calendar.
struct CTovrShareCalendarField {
    char Text1[9];
    std::int32_t Int2;
    std::int32_t Int3;
};

}  // namespace OMBRELAPI
