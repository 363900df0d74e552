/*
 * Records for adding, selecting and reporting trading notices, built from char arrays alone, so
 * they have no padding and their memory and wire sizes agree.
 */
#pragma once

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Adds a trading notice.
struct CPelxaReqInsTradingNoticeField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Text4[13];
    char Text5[17];
    char Text6[501];
    char Text7[16];
};
static_assert(kWireSize<CPelxaReqInsTradingNoticeField> == 596);

/// Selects trading notices.
struct CPelxaQryTradingNoticeField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[9];
    char Text5[9];
};
static_assert(kWireSize<CPelxaQryTradingNoticeField> == 49);

/// One trading notice.
struct CPelxaTradingNoticeField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Text4[13];
    char Text5[17];
    char Text6[501];
    char Text7[16];
};
// Matches the insert record width for width; a change to one alone ends that correspondence.
static_assert(kWireSize<CPelxaTradingNoticeField> == 596);

}  // namespace OMBRELAPI
