#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Asks the server to load file orders.
struct CPelxaLoadFileOrderField {
    char Text1[13];
    std::int32_t Int2;
};
static_assert(kWireSize<CPelxaLoadFileOrderField> == 17);

/// Asks about file orders.
struct CPelxaInquiryFileOrderField {
    char Char1;
    char Text2[11];
    char Text3[13];
    char Text4[31];
    std::int32_t Int5;
    std::int32_t Int6;
    char Char7;
};
static_assert(kWireSize<CPelxaInquiryFileOrderField> == 65);

/// One file order.
struct CPelxaFileOrderField {
    std::int32_t Int1;
    char Char2;
    char Text3[11];
    char Text4[13];
    char Text5[31];
    char Text6[13];
    char Char7;
    char Char8;
    double Real9;
    std::int32_t Int10;
    char Char11;
    char Text12[13];
    char Text13[21];
    char Char14;
    std::int32_t Int15;
    char Char16;
    char Text17[93];
    std::int64_t Long18;
};
static_assert(kWireSize<CPelxaFileOrderField> == 229);

/// Information on a file order: all of its members but the last.
struct CPelxaFileOrderInfoField {
    std::int32_t Int1;
    char Char2;
    char Text3[11];
    char Text4[13];
    char Text5[31];
    char Text6[13];
    char Char7;
    char Char8;
    double Real9;
    std::int32_t Int10;
    char Char11;
    char Text12[13];
    char Text13[21];
    char Char14;
    std::int32_t Int15;
    char Char16;
    char Text17[93];
};
static_assert(kWireSize<CPelxaFileOrderInfoField> == 221);

/// The review of a file order.
struct CPelxaReviewFileOrderField {
    char Char1;
    char Text2[11];
    char Text3[13];
    char Text4[31];
    std::int32_t Int5;
    std::int32_t Int6;
};
static_assert(kWireSize<CPelxaReviewFileOrderField> == 64);

/// Information on a commit of file orders.
struct CPelxaCommitInfoField {
    std::int32_t Int1;
    char Char2;
    char Text3[93];
};
static_assert(kWireSize<CPelxaCommitInfoField> == 98);

}  // namespace OMBRELAPI
