#pragma once

#include "ombrel/records/stock/subscriptions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaSpecificSecurityField = CTovrSpecificSecurityField;
static_assert(kWireSize<CPelxaSpecificSecurityField> == 32);

}  // namespace OMBRELAPI
