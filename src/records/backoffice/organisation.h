#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects the broker's departments.
struct CPelxaQryDepartmentInfoField {
    char Text1[11];
};
static_assert(kWireSize<CPelxaQryDepartmentInfoField> == 11);

/// One department of the broker.
struct CPelxaDepartmentInfoField {
    char Text1[11];
    char Text2[61];
};
static_assert(kWireSize<CPelxaDepartmentInfoField> == 72);

/// Selects the broker's inner branches.
struct CPelxaQryInnerBranchInfoField {
    char Text1[11];
};
static_assert(kWireSize<CPelxaQryInnerBranchInfoField> == 11);

/// One inner branch of the broker.
struct CPelxaInnerBranchInfoField {
    char Text1[11];
    char Text2[61];
};
static_assert(kWireSize<CPelxaInnerBranchInfoField> == 72);

/// Asks how departments and branches belong together.
struct CPelxaQryDepartmentBranchInfoField {
    char Text1[11];
    char Text2[11];
};
static_assert(kWireSize<CPelxaQryDepartmentBranchInfoField> == 22);

/// One link between a department and a branch.
struct CPelxaDepartmentBranchInfoField {
    char Text1[11];
    char Text2[61];
    char Text3[11];
    char Text4[61];
};
static_assert(kWireSize<CPelxaDepartmentBranchInfoField> == 144);

/// Asks how departments are managed.
struct CPelxaQryDepartmentManageInfoField {
    char Text1[11];
    char Text2[11];
};
static_assert(kWireSize<CPelxaQryDepartmentManageInfoField> == 22);

/// One entry on the management of departments.
struct CPelxaDepartmentManageInfoField {
    char Text1[11];
    char Text2[61];
    char Text3[11];
    char Text4[61];
};
static_assert(kWireSize<CPelxaDepartmentManageInfoField> == 144);

/// Selects business units.
struct CPelxaQryBusinessUnitField {
    char Text1[13];
};
static_assert(kWireSize<CPelxaQryBusinessUnitField> == 13);

/// One business unit.
struct CPelxaBusinessUnitField {
    char Text1[13];
    char Text2[17];
    char Text3[61];
};
static_assert(kWireSize<CPelxaBusinessUnitField> == 91);

/// Selects business units together with their trading accounts.
struct CPelxaQryBusinessUnitAndTradingAcctField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[21];
    char Text5[4];
};
static_assert(kWireSize<CPelxaQryBusinessUnitAndTradingAcctField> == 56);

/// A business unit together with its trading account.
struct CPelxaBusinessUnitAndTradingAcctField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Char4;
    char Text5[11];
    char Char6;
    char Text7[21];
    char Text8[4];
    char Text9[16];
};
static_assert(kWireSize<CPelxaBusinessUnitAndTradingAcctField> == 85);

/// Selects BU proxies.
struct CPelxaQryBUProxyField {
    char Text1[13];
    char Text2[16];
    char Text3[17];
};
static_assert(kWireSize<CPelxaQryBUProxyField> == 46);

/// One BU proxy.
struct CPelxaBUProxyField {
    char Text1[13];
    char Text2[16];
    char Text3[17];
    char Text4[11];
    char Text5[11];
};
static_assert(kWireSize<CPelxaBUProxyField> == 68);

/// Selects the nodes of the system.
struct CPelxaQrySystemNodeInfoField {
    std::int32_t Int1;
};
static_assert(kWireSize<CPelxaQrySystemNodeInfoField> == 4);

/// Describes one node of the system.
struct CPelxaSystemNodeInfoField {
    std::int32_t Int1;
    char Text2[33];
    std::int32_t Int3;
};
static_assert(kWireSize<CPelxaSystemNodeInfoField> == 41);

}  // namespace OMBRELAPI
