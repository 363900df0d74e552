#pragma once

#include "ombrel/records/info/esg.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryEsgBondIndexValueField = CTovrQryEsgBondIndexValueField;
static_assert(kWireSize<CPelxaQryEsgBondIndexValueField> == 283);

using CPelxaEsgBondIndexValueField = CTovrEsgBondIndexValueField;
static_assert(kWireSize<CPelxaEsgBondIndexValueField> == 1298);

using CPelxaQryEsgStockIndexValueField = CTovrQryEsgStockIndexValueField;
static_assert(kWireSize<CPelxaQryEsgStockIndexValueField> == 283);

using CPelxaEsgStockIndexValueField = CTovrEsgStockIndexValueField;
static_assert(kWireSize<CPelxaEsgStockIndexValueField> == 1293);

using CPelxaQryEsgHKStockIndexValueField = CTovrQryEsgHKStockIndexValueField;
static_assert(kWireSize<CPelxaQryEsgHKStockIndexValueField> == 283);

using CPelxaEsgHKStockIndexValueField = CTovrEsgHKStockIndexValueField;
static_assert(kWireSize<CPelxaEsgHKStockIndexValueField> == 1293);

}  // namespace OMBRELAPI
