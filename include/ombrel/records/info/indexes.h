#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the description of an index.
struct CTovrQryIndexDescriptionInfoField {
    char Text1[31];
    std::int32_t Int2;
    std::int32_t Int3;
};

/// Describes one index.
struct CTovrIndexDescriptionDataField {
    char Text1[51];
    char Text2[17];
    char Text3[51];
    char Text4[17];
    char Text5[201];
    char Text6[31];
    std::int32_t Int7;
};

/// Selects the daily quotations of an index, for either of the two operations that ask for them.
struct CTovrReqQryIndexDayQuotationField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One day's quotation of an index.
struct CTovrIndexDayQuotationField {
    char Text1[31];
    char Text2[9];
    char Text3[4];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    char Text13[31];
    std::int32_t Int14;
    std::int32_t Int15;
};

/// Selects the valuations of an A index.
struct CTovrQryAIndexValuationField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One valuation of an A index.
struct CTovrAIndexValuationField {
    char Text1[9];
    char Text2[31];
    char Char3;
    char Text4[101];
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
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    double Real21;
    std::int32_t Int22;
    std::int32_t Int23;
};

/// Selects the data of an SWS index.
struct CTovrReqQrySWSIndexDataField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    std::int32_t Int4;
    std::int32_t Int5;
};

/// One set of figures of an SWS index.
struct CTovrSWSIndexDataField {
    char Text1[31];
    char Text2[51];
    char Text3[9];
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
    std::int32_t Int15;
    std::int32_t Int16;
};

/// Asks for the constituents of an SWS index.
struct CTovrQryIndexConstituentsInfoField {
    char Text1[31];
    std::int32_t Int2;
    std::int32_t Int3;
};

/// One constituent of an SWS index.
struct CTovrIndexConstituentsDataField {
    char Text1[51];
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[11];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
};

/// Asks for the list of SWS codes.
struct CTovrQrySWSCodeListField {
    std::int32_t Int1;
    std::int32_t Int2;
};

/// One entry of the list of SWS codes.
struct CTovrSWSCodeListDataField {
    char Text1[601];
    char Text2[9];
    double Real3;
    char Text4[31];
    std::int32_t Int5;
};

}  // namespace OMBRELAPI
