#pragma once

#include "ombrel/records/option/exercises.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryExerciseField = CTovrOptionQryExerciseField;
static_assert(kWireSize<CPelxaOptionQryExerciseField> == 159);

using CPelxaOptionExerciseField = CTovrOptionExerciseField;
static_assert(kWireSize<CPelxaOptionExerciseField> == 854);

using CPelxaOptionQryExerciseActionField = CTovrOptionQryExerciseActionField;
static_assert(kWireSize<CPelxaOptionQryExerciseActionField> == 126);

using CPelxaOptionExerciseActionField = CTovrOptionExerciseActionField;
static_assert(kWireSize<CPelxaOptionExerciseActionField> == 798);

using CPelxaOptionQryExerciseAppointmentField = CTovrOptionQryExerciseAppointmentField;
static_assert(kWireSize<CPelxaOptionQryExerciseAppointmentField> == 114);

using CPelxaOptionExerciseAppointmentField = CTovrOptionExerciseAppointmentField;
static_assert(kWireSize<CPelxaOptionExerciseAppointmentField> == 185);

}  // namespace OMBRELAPI
