#pragma once

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Information about a user, in the login layer's short form.
struct CPelxaFensUserInfoField {
    char Text1[21];
    char Char2;
};
static_assert(kWireSize<CPelxaFensUserInfoField> == 22);

/// Asks the server to activate a user.
struct CPelxaActivateUserField {
    char Text1[16];
};
static_assert(kWireSize<CPelxaActivateUserField> == 16);

/// Asks the server to verify a user's password.
struct CPelxaVerifyUserPasswordField {
    char Text1[16];
    char Text2[41];
};
static_assert(kWireSize<CPelxaVerifyUserPasswordField> == 57);

/// Changes a user's password.
struct CPelxaUserPasswordUpdateField {
    char Text1[16];
    char Text2[41];
    char Text3[41];
};
static_assert(kWireSize<CPelxaUserPasswordUpdateField> == 98);

/// Registers the serial number of a device.
struct CPelxaReqInputDeviceSerialField {
    char Text1[16];
    char Text2[129];
    char Text3[129];
};
static_assert(kWireSize<CPelxaReqInputDeviceSerialField> == 274);

/// Answers the registration of a device's serial number.
struct CPelxaRspInputDeviceSerialField {
    char Text1[16];
};
static_assert(kWireSize<CPelxaRspInputDeviceSerialField> == 16);

}  // namespace OMBRELAPI
