#pragma once

#include "ombrel/records/option/positions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryPositionField = CTovrOptionQryPositionField;
static_assert(kWireSize<CPelxaOptionQryPositionField> == 76);

using CPelxaOptionPositionField = CTovrOptionPositionField;
static_assert(kWireSize<CPelxaOptionPositionField> == 357);

using CPelxaOptionQryStockPositionField = CTovrOptionQryStockPositionField;
static_assert(kWireSize<CPelxaOptionQryStockPositionField> == 74);

using CPelxaOptionStockPositionField = CTovrOptionStockPositionField;
static_assert(kWireSize<CPelxaOptionStockPositionField> == 118);

using CPelxaOptionQryInsufficientCoveredStockPositionField = CTovrOptionQryInsufficientCoveredStockPositionField;
static_assert(kWireSize<CPelxaOptionQryInsufficientCoveredStockPositionField> == 74);

using CPelxaOptionInsufficientCoveredStockPositionField = CTovrOptionInsufficientCoveredStockPositionField;
static_assert(kWireSize<CPelxaOptionInsufficientCoveredStockPositionField> == 106);

}  // namespace OMBRELAPI
