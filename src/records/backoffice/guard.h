#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// One item of a guard subscription.
struct CPelxaGuardSubItemField {
    char Char1;
    char Text2[11];
    char Text3[41];
};
static_assert(kWireSize<CPelxaGuardSubItemField> == 53);

/// One item to be taken out of a guard subscription.
struct CPelxaGuardUnSubItemField {
    char Char1;
    char Text2[11];
};
static_assert(kWireSize<CPelxaGuardUnSubItemField> == 12);

/// Changes the password of a guard subscription.
struct CPelxaGuardSubPasswordUpdateField {
    char Char1;
    char Text2[11];
    char Text3[41];
    char Text4[41];
};
static_assert(kWireSize<CPelxaGuardSubPasswordUpdateField> == 94);

/// An order, as a guard sees it.
struct CPelxaGuardOrderField {
    char Char1;
    char Text2[31];
    char Text3[11];
    char Char4;
    double Real5;
    std::int32_t Int6;
    char Char7;
    char Text8[11];
    char Text9[13];
    char Text10[9];
    char Text11[9];
    char Char12;
};
static_assert(kWireSize<CPelxaGuardOrderField> == 100);

/// A trade, as a guard sees it.
struct CPelxaGuardTradeField {
    char Char1;
    char Text2[31];
    char Text3[11];
    char Text4[21];
    char Text5[11];
    char Text6[13];
    double Real7;
    std::int32_t Int8;
    char Text9[9];
    char Text10[9];
    char Char11;
    char Text12[13];
};
static_assert(kWireSize<CPelxaGuardTradeField> == 132);

}  // namespace OMBRELAPI
