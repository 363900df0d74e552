#pragma once

#include <tuple>
#include <type_traits>

#include "dispatch/answer_table.h"
#include "dispatch/decode.h"

// The rows of the answer table are made here. A callback's own signature chooses its record and its form of delivery.

namespace OMBRELAPI {

/// The bits of the flag byte that make `bIsLast` true.
enum LastFlagMask : std::uint8_t { kBit0 = 0x01, kAnyBit = 0xFF };

enum LoginEffect { kNoEffect, kLogsIn, kLogsOut };

namespace detail {

constexpr std::uint8_t kFlagBit1 = 0x02;
constexpr std::uint8_t kFlagBit2 = 0x04;

template <class... Parameters>
using Callback = void (COmbrelSpi::*)(Parameters...);

/// An answer with a record. An empty body is delivered as null; one that does not decode is dropped.
template <class Record, class... Flags>
void DeliverRecord(Callback<Record*, NT_RspInfoField*, int, Flags...> callback, const Delivery& delivery,
                   BorrowedBytes body, LoginEffect effect, Flags... flags) {
    Record record;
    if (!body.empty() && !Decode(body, record)) {
        return;
    }
    if (effect != kNoEffect && delivery.RspInfo->ErrorID == 0) {
        delivery.LoggedIn = effect == kLogsIn;
    }
    (delivery.Spi.*callback)(body.empty() ? nullptr : &record, delivery.RspInfo, delivery.RequestID, flags...);
}

/// An answer with one flag.
template <class Record>
void Deliver(Callback<Record*, NT_RspInfoField*, int, bool> callback, const Delivery& delivery, BorrowedBytes body,
             LastFlagMask last = kBit0, LoginEffect effect = kNoEffect) {
    DeliverRecord<Record, bool>(callback, delivery, body, effect, (delivery.Flags & last) != 0);
}

/// An answer with two flags.
template <class Record>
void Deliver(Callback<Record*, NT_RspInfoField*, int, bool, bool> callback, const Delivery& delivery,
             BorrowedBytes body) {
    DeliverRecord<Record, bool, bool>(callback, delivery, body, kNoEffect, (delivery.Flags & kFlagBit1) != 0,
                                      (delivery.Flags & kFlagBit2) != 0);
}

/// An answer without a record.
inline void Deliver(Callback<NT_RspInfoField*, int, bool> callback, const Delivery& delivery, BorrowedBytes /*body*/) {
    (delivery.Spi.*callback)(delivery.RspInfo, delivery.RequestID, (delivery.Flags & kBit0) != 0);
}

/// A push.
template <class Record>
void Deliver(Callback<Record*> callback, const Delivery& delivery, BorrowedBytes body) {
    Record record;
    if (Decode(body, record)) {
        (delivery.Spi.*callback)(&record);
    }
}

/// A tick answer. Type '1' sets the first of the callback's record pointers, '2' the second, and so on; '0' sets none.
template <char TickType, class... Parameters>
void DeliverTick(Callback<char, Parameters...> callback, const Delivery& delivery, BorrowedBytes body) {
    std::tuple<Parameters...> arguments{};
    std::get<NT_RspInfoField*>(arguments) = delivery.RspInfo;
    std::get<int>(arguments) = delivery.RequestID;
    std::get<bool>(arguments) = (delivery.Flags & kBit0) != 0;
    const auto call = [&](Parameters... values) { (delivery.Spi.*callback)(TickType, values...); };

    if constexpr (TickType == '0') {
        std::apply(call, arguments);
    } else {
        auto& pointer = std::get<TickType - '1'>(arguments);
        std::remove_reference_t<decltype(*pointer)> record;
        if (Decode(body, record)) {
            pointer = &record;
            std::apply(call, arguments);
        }
    }
}

}  // namespace detail

/// The row of an answer or a push. An answer with one flag may name another `LastFlagMask` than bit 0, and after that a
/// `LoginEffect`, which takes place before the callback unless the server reports an error.
template <auto Callback, auto... Rules>
constexpr AnswerRow Answer(std::uint16_t msgId) {
    return {msgId,
            [](const Delivery& delivery, BorrowedBytes body) { detail::Deliver(Callback, delivery, body, Rules...); }};
}

/// The row of one type of tick.
template <auto Callback, char TickType>
constexpr AnswerRow Tick(std::uint16_t msgId) {
    return {msgId, [](const Delivery& delivery, BorrowedBytes body) {
                detail::DeliverTick<TickType>(Callback, delivery, body);
            }};
}

}  // namespace OMBRELAPI
