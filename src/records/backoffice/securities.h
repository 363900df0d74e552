#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects the securities to be described.
struct CPelxaQrySecurityField {
    char Text1[31];
    char Char2;
    char Text3[31];
    char Char4;
};
static_assert(kWireSize<CPelxaQrySecurityField> == 64);

/// The reference data of one security.
struct CPelxaSecurityField {
    char Text1[31];
    char Char2;
    char Text3[41];
    char Text4[31];
    char Char5;
    char Char6;
    char Char7;
    char Char8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    std::int32_t Int15;
    std::int32_t Int16;
    std::int32_t Int17;
    std::int32_t Int18;
    std::int32_t Int19;
    double Real20;
    char Text21[9];
    char Char22;
    double Real23;
    std::int32_t Int24;
    double Real25;
    double Real26;
    std::int32_t Int27;
    double Real28;
    double Real29;
    double Real30;
    char Text31[9];
    char Text32[21];
    std::int32_t Int33;
    std::int32_t Int34;
    std::int32_t Int35;
    std::int32_t Int36;
    std::int32_t Int37;
    std::int32_t Int38;
    std::int32_t Int39;
    std::int32_t Int40;
};
static_assert(kWireSize<CPelxaSecurityField> == 288);

/// Selects market-data snapshots, whose record is CPelxaMarketDataField.
struct CPelxaQryMarketDataField {
    char Text1[31];
    char Char2;
};
static_assert(kWireSize<CPelxaQryMarketDataField> == 32);

/// Selects PH market-data snapshots, whose record is CPelxaPHMarketDataField.
struct CPelxaQryPHMarketDataField {
    char Text1[31];
    char Char2;
};
static_assert(kWireSize<CPelxaQryPHMarketDataField> == 32);

/// Selects ETF files.
struct CPelxaQryETFFileField {
    char Char1;
    char Text2[31];
    char Text3[31];
};
static_assert(kWireSize<CPelxaQryETFFileField> == 63);

/// One ETF file.
struct CPelxaETFFileField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[31];
    std::int32_t Int5;
    double Real6;
    std::int32_t Int7;
    std::int32_t Int8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    char Char14;
    char Text15[41];
};
static_assert(kWireSize<CPelxaETFFileField> == 174);

/// Selects ETF baskets.
struct CPelxaQryETFBasketField {
    char Char1;
    char Text2[31];
    char Text3[31];
};
static_assert(kWireSize<CPelxaQryETFBasketField> == 63);

/// One entry of an ETF basket.
struct CPelxaETFBasketField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[31];
    char Text5[41];
    std::int32_t Int6;
    char Char7;
    double Real8;
    double Real9;
    double Real10;
    char Char11;
    char Char12;
};
static_assert(kWireSize<CPelxaETFBasketField> == 144);

/// Selects the LOF funds to be described.
struct CPelxaQryLofFundInfoField {
    char Char1;
    char Text2[31];
    char Text3[31];
};
static_assert(kWireSize<CPelxaQryLofFundInfoField> == 63);

/// The reference data of one LOF fund.
struct CPelxaLofFundInfoField {
    char Char1;
    char Text2[31];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    double Real9;
};
static_assert(kWireSize<CPelxaLofFundInfoField> == 88);

/// Asks for the reference data on pledges.
struct CPelxaQryPledgeInfoField {
    char Char1;
    char Text2[31];
};
static_assert(kWireSize<CPelxaQryPledgeInfoField> == 32);

/// One entry of the reference data on pledges.
struct CPelxaPledgeInfoField {
    char Char1;
    char Char2;
    char Text3[31];
    char Text4[31];
    char Text5[31];
    std::int32_t Int6;
    std::int32_t Int7;
    double Real8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    std::int32_t Int15;
    std::int32_t Int16;
    char Text17[41];
};
static_assert(kWireSize<CPelxaPledgeInfoField> == 184);

/// Selects the conversion bonds to be described.
struct CPelxaQryConversionBondInfoField {
    char Char1;
    char Text2[31];
};
static_assert(kWireSize<CPelxaQryConversionBondInfoField> == 32);

/// The reference data of one conversion bond.
struct CPelxaConversionBondInfoField {
    char Char1;
    char Char2;
    char Text3[31];
    char Text4[31];
    double Real5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    char Text9[9];
    char Text10[9];
    std::int32_t Int11;
    char Text12[41];
    std::int32_t Int13;
};
static_assert(kWireSize<CPelxaConversionBondInfoField> == 151);

/// Selects the bond put-backs to be described.
struct CPelxaQryBondPutbackInfoField {
    char Char1;
    char Text2[31];
};
static_assert(kWireSize<CPelxaQryBondPutbackInfoField> == 32);

/// The reference data of one bond put-back.
struct CPelxaBondPutbackInfoField {
    char Char1;
    char Char2;
    char Text3[31];
    char Text4[31];
    double Real5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    char Text9[9];
    char Text10[9];
    std::int32_t Int11;
    char Text12[41];
    std::int32_t Int13;
    std::int32_t Int14;
};
static_assert(kWireSize<CPelxaBondPutbackInfoField> == 155);

}  // namespace OMBRELAPI
