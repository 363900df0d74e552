#pragma once

#include "ombrel/records/option/combination_positions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryCombPositionField = CTovrOptionQryCombPositionField;
static_assert(kWireSize<CPelxaOptionQryCombPositionField> == 75);

using CPelxaOptionCombPositionField = CTovrOptionCombPositionField;
static_assert(kWireSize<CPelxaOptionCombPositionField> == 147);

using CPelxaOptionQryCombPosDetailField = CTovrOptionQryCombPosDetailField;
static_assert(kWireSize<CPelxaOptionQryCombPosDetailField> == 97);

using CPelxaOptionCombPosDetailField = CTovrOptionCombPosDetailField;
static_assert(kWireSize<CPelxaOptionCombPosDetailField> == 346);

}  // namespace OMBRELAPI
