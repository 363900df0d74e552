#pragma once

#include "ombrel/records/credit/positions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryPositionField = CTovrCreditQryPositionField;
static_assert(kWireSize<CPelxaCreditQryPositionField> == 74);

using CPelxaCreditPositionField = CTovrCreditPositionField;
static_assert(kWireSize<CPelxaCreditPositionField> == 375);

}  // namespace OMBRELAPI
