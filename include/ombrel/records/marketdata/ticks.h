#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for sequenced ticks, which may come in any of the kinds below except the NGTS tick.
struct CTovrReqQrySequencedTickMDField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int64_t Long4;
    std::int32_t Int5;
    char Text6[128];
};

/// Asks for sequenced ticks, which may come in any of the kinds below, NGTS ticks included.
struct CTovrReqQryNGTSTickSequencedTickMDField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int64_t Long4;
    std::int32_t Int5;
    char Text6[128];
};

/// A level-2 transaction; tick type '1'.
struct CTovrLev2TransactionField {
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
    std::int64_t Long15;
};

/// A level-2 order detail; tick type '2'.
struct CTovrLev2OrderDetailField {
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
    std::int64_t Long13;
    char Char14;
    std::int64_t Long15;
};

/// A level-2 PH transaction; tick type '3'.
struct CTovrLev2PHTransactionField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    double Real4;
    std::int64_t Long5;
    double Real6;
    char Char7;
    std::int32_t Int8;
    std::int64_t Long9;
    std::int64_t Long10;
    std::int64_t Long11;
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    char Char15;
};

/// A level-2 XTS tick; tick type '4'.
struct CTovrLev2XTSTickField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int64_t Long4;
    std::int32_t Int5;
    char Char6;
    std::int64_t Long7;
    std::int64_t Long8;
    double Real9;
    std::int64_t Long10;
    double Real11;
    char Char12;
    char Char13;
    char Char14;
    std::int32_t Int15;
    std::int32_t Int16;
    std::int32_t Int17;
};

/// A level-2 order detail of a bond; tick type '5'.
struct CTovrLev2BondOrderDetailField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    double Real4;
    std::int64_t Long5;
    char Char6;
    char Char7;
    std::int32_t Int8;
    std::int64_t Long9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
};

/// A level-2 transaction in a bond; tick type '6'.
struct CTovrLev2BondTransactionField {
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
};

/// A level-2 NGTS tick; tick type '7'.
struct CTovrLev2NGTSTickField {
    char Char1;
    char Text2[31];
    std::int32_t Int3;
    std::int64_t Long4;
    std::int32_t Int5;
    char Char6;
    std::int64_t Long7;
    std::int64_t Long8;
    double Real9;
    std::int64_t Long10;
    double Real11;
    char Char12;
    char Char13;
    char Char14;
    std::int32_t Int15;
    std::int32_t Int16;
    std::int32_t Int17;
};

}  // namespace OMBRELAPI
