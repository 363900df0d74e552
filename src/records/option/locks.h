#pragma once

#include "ombrel/records/option/locks.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryLockField = CTovrOptionQryLockField;
static_assert(kWireSize<CPelxaOptionQryLockField> == 160);

using CPelxaOptionLockField = CTovrOptionLockField;
static_assert(kWireSize<CPelxaOptionLockField> == 816);

using CPelxaOptionQryLockActionField = CTovrOptionQryLockActionField;
static_assert(kWireSize<CPelxaOptionQryLockActionField> == 126);

using CPelxaOptionLockActionField = CTovrOptionLockActionField;
static_assert(kWireSize<CPelxaOptionLockActionField> == 798);

using CPelxaOptionQryLockPositionField = CTovrOptionQryLockPositionField;
static_assert(kWireSize<CPelxaOptionQryLockPositionField> == 74);

using CPelxaOptionLockPositionField = CTovrOptionLockPositionField;
static_assert(kWireSize<CPelxaOptionLockPositionField> == 114);

}  // namespace OMBRELAPI
