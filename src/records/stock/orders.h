#pragma once

#include <cstdint>

#include "ombrel/records/stock/orders.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Enters a new order.
struct CPelxaInputOrderField {
    char Text1[13];
    char Text2[31];
    char Text3[13];
    char Text4[16];
    char Char5;
    char Char6;
    char Text7[5];
    char Text8[5];
    double Real9;
    std::int32_t Int10;
    char Char11;
    char Char12;
    std::int32_t Int13;
    char Char14;
    std::int32_t Int15;
    std::int32_t Int16;
    std::int32_t Int17;
    char Char18;
    char Text19[11];
    char Text20[17];
    char Text21[21];
    char Text22[16];
    char Text23[21];
    char Char24;
    char Text25[21];
    char Text26[256];
    char Text27[33];
    char Text28[9];
    std::int32_t Int29;
    char Text30[11];
    char Char31;
    char Char32;
    char Text33[33];
    char Text34[41];
    char Text35[9];
};
static_assert(kWireSize<CPelxaInputOrderField> == 623);

using CPelxaQryOrderField = CTovrQryOrderField;
static_assert(kWireSize<CPelxaQryOrderField> == 205);

using CPelxaOrderField = CTovrOrderField;
static_assert(kWireSize<CPelxaOrderField> == 559);

/// Enters an action on an existing order.
struct CPelxaInputOrderActionField {
    char Text1[13];
    char Text2[13];
    char Text3[13];
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    char Char7;
    char Text8[21];
    char Char9;
    double Real10;
    std::int32_t Int11;
    char Text12[16];
    char Text13[31];
    char Text14[16];
    char Text15[21];
    char Text16[13];
    char Text17[256];
    char Text18[33];
    char Text19[9];
    std::int32_t Int20;
    char Char21;
    char Text22[33];
    char Text23[41];
};
static_assert(kWireSize<CPelxaInputOrderActionField> == 560);

using CPelxaQryOrderActionField = CTovrQryOrderActionField;
static_assert(kWireSize<CPelxaQryOrderActionField> == 114);

using CPelxaOrderActionField = CTovrOrderActionField;
static_assert(kWireSize<CPelxaOrderActionField> == 355);

using CPelxaQryPrematurityRepoOrderField = CTovrQryPrematurityRepoOrderField;
static_assert(kWireSize<CPelxaQryPrematurityRepoOrderField> == 111);

using CPelxaPrematurityRepoOrderField = CTovrPrematurityRepoOrderField;
static_assert(kWireSize<CPelxaPrematurityRepoOrderField> == 210);

/// Asks for the largest volume that an order may have.
struct CPelxaReqInquiryMaxOrderVolumeField {
    char Char1;
    char Text2[31];
    char Text3[13];
    char Text4[17];
    char Text5[21];
    char Text6[11];
    char Char7;
    char Char8;
    char Text9[5];
    char Text10[5];
    char Char11;
    char Char12;
    double Real13;
    char Text14[11];
    std::int32_t Int15;
    char Char16;
};
static_assert(kWireSize<CPelxaReqInquiryMaxOrderVolumeField> == 132);

/// Answers the inquiry for the largest order volume.
struct CPelxaRspInquiryMaxOrderVolumeField {
    char Char1;
    char Text2[31];
    char Text3[13];
    char Text4[17];
    char Text5[21];
    char Text6[11];
    char Char7;
    char Char8;
    char Text9[5];
    char Text10[5];
    char Char11;
    char Char12;
    double Real13;
    char Text14[11];
    std::int32_t Int15;
    char Char16;
};
static_assert(kWireSize<CPelxaRspInquiryMaxOrderVolumeField> == 132);

/// A user reference.
struct CPelxaUserRefField {
    char Text1[16];
};
static_assert(kWireSize<CPelxaUserRefField> == 16);

}  // namespace OMBRELAPI
