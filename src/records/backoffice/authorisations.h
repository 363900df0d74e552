#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects prior authorisations for securities.
struct CPelxaQrySecurityPriorAuthField {
    char Char1;
    char Text2[11];
};
static_assert(kWireSize<CPelxaQrySecurityPriorAuthField> == 12);

/// One prior authorisation for a security.
struct CPelxaSecurityPriorAuthField {
    char Char1;
    char Char2;
    char Text3[11];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
};
static_assert(kWireSize<CPelxaSecurityPriorAuthField> == 49);

/// Adds a prior authorisation for a security.
struct CPelxaReqInsSecurityPriorAuthField {
    char Char1;
    char Char2;
    char Text3[11];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
};
static_assert(kWireSize<CPelxaReqInsSecurityPriorAuthField> == 49);

/// Changes a prior authorisation for a security.
struct CPelxaReqUpdSecurityPriorAuthField {
    char Char1;
    char Char2;
    char Text3[11];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
};
static_assert(kWireSize<CPelxaReqUpdSecurityPriorAuthField> == 49);

/// Removes a prior authorisation for a security.
struct CPelxaReqDelSecurityPriorAuthField {
    char Char1;
    char Char2;
    char Text3[11];
    char Text4[31];
    char Char5;
};
static_assert(kWireSize<CPelxaReqDelSecurityPriorAuthField> == 45);

}  // namespace OMBRELAPI
