#pragma once

#include <atomic>
#include <cstdint>

#include "ombrel/spi.h"
#include "transport/frame.h"

namespace OMBRELAPI {

/// What a message gives each of its records on the way to the application.
struct Delivery {
    COmbrelSpi& Spi;
    std::atomic<bool>& LoggedIn;
    NT_RspInfoField* RspInfo;
    int RequestID;
    std::uint8_t Flags;
};

/// How one message id is decoded and delivered.
struct AnswerRow {
    std::uint16_t MsgID;
    void (*Deliver)(const Delivery& delivery, BorrowedBytes body);
    bool MayBeItem = false;

    /// The same row, for an id that compound messages may carry too.
    [[nodiscard]] constexpr AnswerRow OrAsItem() const { return {MsgID, Deliver, true}; }
};

/// Null for an id that the library does not know.
const AnswerRow* FindAnswer(std::uint16_t msgId);

}  // namespace OMBRELAPI
