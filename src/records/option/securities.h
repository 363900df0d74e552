#pragma once

#include "ombrel/records/option/securities.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQrySecurityField = CTovrOptionQrySecurityField;
static_assert(kWireSize<CPelxaOptionQrySecurityField> == 32);

using CPelxaOptionSecurityField = CTovrOptionSecurityField;
static_assert(kWireSize<CPelxaOptionSecurityField> == 389);

using CPelxaOptionQryCombSecurityField = CTovrOptionQryCombSecurityField;
static_assert(kWireSize<CPelxaOptionQryCombSecurityField> == 33);

using CPelxaOptionCombSecurityField = CTovrOptionCombSecurityField;
static_assert(kWireSize<CPelxaOptionCombSecurityField> == 199);

}  // namespace OMBRELAPI
