#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for a company's equity structure.
struct CTovrQryEquityStructureInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One entry of a company's equity structure.
struct CTovrEquityStructureDataField {
    char Text1[9];
    double Real2;
    double Real3;
    double Real4;
    char Text5[9];
    char Text6[9];
    char Char7;
    char Text8[31];
    std::int32_t Int9;
};

/// Asks for a company's free-float shares.
struct CTovrQryFreeFloatSharesInfoField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One entry on a company's free-float shares.
struct CTovrFreeFloatSharesDataField {
    double Real1;
    char Text2[9];
    char Text3[9];
    char Text4[9];
    char Char5;
    char Text6[31];
    std::int32_t Int7;
};

/// Asks for a company's ten largest holders.
struct CTovrQryTopTenHoldersInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One of a company's ten largest holders.
struct CTovrTopTenHoldersDataField {
    char Text1[9];
    char Text2[101];
    double Real3;
    char Char4;
    char Text5[31];
    std::int32_t Int6;
};

/// Asks for the ten largest holders of a company's floating shares.
struct CTovrQryTopTenFloatHoldersInfoField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int32_t Int4;
};

/// One of the ten largest holders of a company's floating shares.
struct CTovrTopTenFloatHoldersDataField {
    char Text1[9];
    char Text2[336];
    double Real3;
    char Char4;
    char Text5[31];
    std::int32_t Int6;
};

/// Asks for the details of a company's ten largest holders.
struct CTovrReqQryTopTenHoldersDetailField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// The details of one of a company's ten largest holders.
struct CTovrTopTenHoldersDetailField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Char5;
    char Text6[101];
    double Real7;
    double Real8;
    double Real9;
    char Text10[101];
    char Text11[101];
    char Text12[9];
    char Text13[41];
    std::int32_t Int14;
    std::int32_t Int15;
};

/// Selects pledges of share equity.
struct CTovrReqQryShareEquityPledgeInfoField {
    char Text1[9];
    char Text2[9];
    char Char3;
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One pledge of share equity.
struct CTovrShareEquityPledgeInfoField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[9];
    char Text6[101];
    double Real7;
    char Text8[101];
    char Text9[9];
    char Text10[513];
    char Char11;
    char Text12[11];
    char Text13[11];
    char Text14[11];
    char Text15[11];
    char Text16[11];
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    std::int32_t Int21;
    std::int32_t Int22;
    std::int32_t Int23;
};

}  // namespace OMBRELAPI
