#pragma once

#include "ombrel/records/stock/positions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryPositionField = CTovrQryPositionField;
static_assert(kWireSize<CPelxaQryPositionField> == 74);

using CPelxaPositionField = CTovrPositionField;
static_assert(kWireSize<CPelxaPositionField> == 248);

/// Asks to change the opening cost of a position.
struct CPelxaReqModifyOpenPosCostField {
    char Char1;
    char Text2[13];
    char Text3[17];
    char Text4[11];
    char Text5[31];
    double Real6;
};
static_assert(kWireSize<CPelxaReqModifyOpenPosCostField> == 81);

}  // namespace OMBRELAPI
