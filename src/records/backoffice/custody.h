/*
 * Fixed-width records for entering, selecting and reporting designation registrations and custody
 * transfers. The transfer layouts repeat the registration widths and insert further members, so
 * the two families agree only up to the first insertion. Bytes are placed by declaration order,
 * which makes the order of members part of the message format.
 */
#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Enters a designation registration.
struct CPelxaInputDesignationRegistrationField {
    char Text1[13];
    char Text2[16];
    char Char3;
    char Text4[11];
    char Text5[17];
    char Text6[21];
    char Text7[21];
    char Text8[16];
    char Text9[21];
    char Text10[256];
    char Text11[33];
    char Text12[41];
};
// The sum ignores order: this check catches a changed width, but not two members swapped.
static_assert(kWireSize<CPelxaInputDesignationRegistrationField> == 467);

/// Selects designation registrations.
struct CPelxaQryDesignationRegistrationField {
    char Text1[13];
    char Text2[11];
    char Text3[21];
    char Text4[9];
    char Text5[9];
    char Text6[17];
};
static_assert(kWireSize<CPelxaQryDesignationRegistrationField> == 80);

/// One designation registration.
struct CPelxaDesignationRegistrationField {
    char Text1[13];
    char Text2[16];
    char Char3;
    char Text4[13];
    char Text5[11];
    char Text6[11];
    char Char7;
    char Text8[9];
    char Text9[21];
    char Char10;
    char Text11[9];
    char Text12[9];
    char Text13[81];
    char Text14[17];
    char Text15[21];
    char Text16[4];
    char Text17[11];
    char Text18[16];
    char Text19[21];
    char Text20[33];
    char Text21[41];
};
static_assert(kWireSize<CPelxaDesignationRegistrationField> == 360);

/// Enters a transfer of custody.
struct CPelxaInputCustodyTransferField {
    char Text1[13];
    char Text2[16];
    char Char3;
    char Text4[11];
    char Text5[17];
    char Text6[21];
    char Text7[21];
    // From here through Int12, 72 bytes (11 + 31 + 13 + 13 + 4) are inserted into the widths of
    // the registration entry, taking 467 to 539.
    char Text8[11];
    char Text9[31];
    char Text10[13];
    char Text11[13];
    std::int32_t Int12;
    char Text13[16];
    char Text14[21];
    char Text15[256];
    char Text16[33];
    char Text17[41];
};
// Int12 starts at offset 168, a multiple of four, so only the tail is padded: sizeof is 540, one
// more than travels.
static_assert(kWireSize<CPelxaInputCustodyTransferField> == 539);

/// Selects transfers of custody.
struct CPelxaQryCustodyTransferField {
    char Text1[13];
    char Text2[11];
    char Text3[21];
    char Text4[9];
    char Text5[9];
    char Text6[17];
    // Follows six members as wide as those of the registration query: 80 + 31 = 111.
    char Text7[31];
};
static_assert(kWireSize<CPelxaQryCustodyTransferField> == 111);

/// One transfer of custody.
struct CPelxaCustodyTransferField {
    char Text1[13];
    char Text2[16];
    char Char3;
    char Text4[13];
    char Text5[11];
    char Text6[11];
    char Char7;
    char Text8[9];
    char Text9[21];
    char Char10;
    char Text11[9];
    char Text12[9];
    char Text13[81];
    char Text14[17];
    char Text15[21];
    char Text16[4];
    char Text17[11];
    // The layouts part here, after 249 shared bytes: the registration record has a 16-byte member
    // at this offset.
    char Text18[11];
    char Text19[31];
    char Text20[13];
    std::int32_t Int21;
    char Text22[9];
    char Text23[11];
    char Text24[16];
    char Text25[16];
    char Text26[21];
    char Text27[33];
    char Text28[41];
};
static_assert(kWireSize<CPelxaCustodyTransferField> == 455);

}  // namespace OMBRELAPI
