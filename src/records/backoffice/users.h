#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects users.
struct CPelxaQryUserField {
    char Text1[16];
    char Char2;
};
static_assert(kWireSize<CPelxaQryUserField> == 17);

/// One user, as the back office sees it.
struct CPelxaUserField {
    char Text1[16];
    char Text2[81];
    char Char3;
    std::int32_t Int4;
    std::int32_t Int5;
};
static_assert(kWireSize<CPelxaUserField> == 106);

/// Selects the broker's own users.
struct CPelxaQryBrokerUserField {
    char Text1[16];
    char Text2[11];
};
static_assert(kWireSize<CPelxaQryBrokerUserField> == 27);

/// One of the broker's own users.
struct CPelxaBrokerUserField {
    char Text1[16];
    char Text2[81];
    char Char3;
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
    char Text7[11];
    char Text8[11];
    std::int32_t Int9;
    std::int32_t Int10;
    char Text11[11];
};
static_assert(kWireSize<CPelxaBrokerUserField> == 148);

/// Selects the roles that a broker user can have.
struct CPelxaQryBrokerUserRoleField {
    std::int32_t Int1;
};
static_assert(kWireSize<CPelxaQryBrokerUserRoleField> == 4);

/// One role that a broker user can have.
struct CPelxaBrokerUserRoleField {
    std::int32_t Int1;
    char Text2[161];
    char Text3[513];
};
static_assert(kWireSize<CPelxaBrokerUserRoleField> == 678);

/// Asks which roles are assigned to broker users.
struct CPelxaQryBrokerUserRoleAssignmentField {
    char Text1[16];
};
static_assert(kWireSize<CPelxaQryBrokerUserRoleAssignmentField> == 16);

/// The assignment of a role to a broker user.
struct CPelxaBrokerUserRoleAssignmentField {
    char Text1[16];
    std::int32_t Int2;
    char Text3[161];
};
static_assert(kWireSize<CPelxaBrokerUserRoleAssignmentField> == 181);

/// Asks for the functions of broker users.
struct CPelxaQryBrokerUserFunctionField {
    char Text1[16];
};
static_assert(kWireSize<CPelxaQryBrokerUserFunctionField> == 16);

/// One function of a broker user.
struct CPelxaBrokerUserFunctionField {
    char Text1[16];
    char Text2[3];
};
static_assert(kWireSize<CPelxaBrokerUserFunctionField> == 19);

/// Gives a broker user a function.
struct CPelxaReqInsBrokerUserFunctionField {
    char Text1[16];
    char Text2[3];
    char Char3;
};
static_assert(kWireSize<CPelxaReqInsBrokerUserFunctionField> == 20);

/// Takes a function away from a broker user.
struct CPelxaReqDelBrokerUserFunctionField {
    char Text1[16];
    char Text2[3];
};
static_assert(kWireSize<CPelxaReqDelBrokerUserFunctionField> == 19);

}  // namespace OMBRELAPI
