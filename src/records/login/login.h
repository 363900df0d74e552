#pragma once

#include "ombrel/records/login/login.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqUserLoginField = CTovrReqUserLoginField;
static_assert(kWireSize<CPelxaReqUserLoginField> == 849);

using CPelxaRspUserLoginField = CTovrRspUserLoginField;
static_assert(kWireSize<CPelxaRspUserLoginField> == 500);

using CPelxaUserLogoutField = CTovrUserLogoutField;
static_assert(kWireSize<CPelxaUserLogoutField> == 16);

/// Asks the server to force a user's logout.
struct CPelxaForceUserLogoutField {
    char Text1[16];
};
static_assert(kWireSize<CPelxaForceUserLogoutField> == 16);

using CPelxaReqCheckLoginRightField = CTovrReqCheckLoginRightField;
static_assert(kWireSize<CPelxaReqCheckLoginRightField> == 374);

}  // namespace OMBRELAPI
