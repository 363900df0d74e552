#pragma once

#include "ombrel/records/option/combination_orders.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryCombOrderField = CTovrOptionQryCombOrderField;
static_assert(kWireSize<CPelxaOptionQryCombOrderField> == 161);

using CPelxaOptionCombOrderField = CTovrOptionCombOrderField;
static_assert(kWireSize<CPelxaOptionCombOrderField> == 868);

using CPelxaOptionQryCombOrderActionField = CTovrOptionQryCombOrderActionField;
static_assert(kWireSize<CPelxaOptionQryCombOrderActionField> == 126);

using CPelxaOptionCombOrderActionField = CTovrOptionCombOrderActionField;
static_assert(kWireSize<CPelxaOptionCombOrderActionField> == 794);

using CPelxaOptionQryCombExerciseField = CTovrOptionQryCombExerciseField;
static_assert(kWireSize<CPelxaOptionQryCombExerciseField> == 190);

using CPelxaOptionCombExerciseField = CTovrOptionCombExerciseField;
static_assert(kWireSize<CPelxaOptionCombExerciseField> == 876);

using CPelxaOptionQryCombExerciseActionField = CTovrOptionQryCombExerciseActionField;
static_assert(kWireSize<CPelxaOptionQryCombExerciseActionField> == 126);

using CPelxaOptionCombExerciseActionField = CTovrOptionCombExerciseActionField;
static_assert(kWireSize<CPelxaOptionCombExerciseActionField> == 829);

}  // namespace OMBRELAPI
