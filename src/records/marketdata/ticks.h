#pragma once

#include <cstdint>

#include "ombrel/records/marketdata/ticks.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqQryLev2SequencedTickMDField = CTovrReqQrySequencedTickMDField;
static_assert(kWireSize<CPelxaReqQryLev2SequencedTickMDField> == 176);

using CPelxaReqQryNGTSTickLev2SequencedTickMDField = CTovrReqQryNGTSTickSequencedTickMDField;
static_assert(kWireSize<CPelxaReqQryNGTSTickLev2SequencedTickMDField> == 176);

using CPelxaLev2TransactionField = CTovrLev2TransactionField;
static_assert(kWireSize<CPelxaLev2TransactionField> == 102);

/// A level-2 transaction that is sent again, without the tick's last member.
struct CPelxaLev2ResendTransactionField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    double Real4;
    std::int64_t Long5;
    char Char6;
    std::int32_t Int7;
    std::int64_t Long8;
    std::int64_t Long9;
    std::int64_t Long10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    char Char14;
};
static_assert(kWireSize<CPelxaLev2ResendTransactionField> == 94);

using CPelxaLev2OrderDetailField = CTovrLev2OrderDetailField;
static_assert(kWireSize<CPelxaLev2OrderDetailField> == 91);

/// A level-2 order detail that is sent again, without the tick's last three members.
struct CPelxaLev2ResendOrderDetailField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    double Real4;
    std::int64_t Long5;
    char Char6;
    char Char7;
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
};
static_assert(kWireSize<CPelxaLev2ResendOrderDetailField> == 74);

using CPelxaLev2PHTransactionField = CTovrLev2PHTransactionField;
static_assert(kWireSize<CPelxaLev2PHTransactionField> == 102);

using CPelxaLev2XTSTickField = CTovrLev2XTSTickField;
static_assert(kWireSize<CPelxaLev2XTSTickField> == 104);

using CPelxaLev2BondOrderDetailField = CTovrLev2BondOrderDetailField;
static_assert(kWireSize<CPelxaLev2BondOrderDetailField> == 78);

using CPelxaLev2BondTransactionField = CTovrLev2BondTransactionField;
static_assert(kWireSize<CPelxaLev2BondTransactionField> == 93);

using CPelxaLev2NGTSTickField = CTovrLev2NGTSTickField;
static_assert(kWireSize<CPelxaLev2NGTSTickField> == 104);

}  // namespace OMBRELAPI
