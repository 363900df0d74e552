#pragma once

#include <cstddef>
#include <cstdint>

#include "ombrel/rsp_info.h"
#include "transport/frame.h"

namespace OMBRELAPI {

inline constexpr int g_protocolversion = 232;

/// One entry of a compound message's table.
struct CompoundItem {
    std::uint16_t SubMsgID;
    std::uint16_t SubMsgLen;
};

/// Copies `count` 16-bit values and returns the number of bytes they took.
int stream_to_struct(const char* src, unsigned short* dst, int count);

/// The envelope of one message. It copies neither its item table nor its payload: the bytes it was assigned or read
/// from must outlive it.
struct CPelxaBaseMsg {
    static constexpr std::uint16_t kNoMessage = 0;
    static constexpr std::uint16_t kCompound = 0xA000;
    static constexpr std::uint16_t kLastSingle = 0xAFFF;
    static constexpr std::size_t kHeaderSize = 18;

    std::uint16_t MsgID = kNoMessage;
    std::int32_t RequestID = 0;
    std::uint8_t IsLast = 0;  ///< A byte of flags, which each answer id reads in its own way.
    std::uint8_t HasRspInfo = 0;
    std::uint32_t Reserved = 0;
    std::uint16_t ProtocolVersion = g_protocolversion;
    NT_RspInfoField RspInfo{};
    BorrowedBytes Items;  ///< The entries of the table as on the wire; see `Item`.
    BorrowedBytes Payload;

    [[nodiscard]] int PayloadLen() const { return static_cast<int>(Payload.size()); }
    [[nodiscard]] std::uint32_t ItemCount() const { return Items.size() / sizeof(CompoundItem); }
    [[nodiscard]] CompoundItem Item(std::uint32_t index) const;

    /// Replaces the whole envelope. `rspInfo` is null for a message without error information.
    void Assign(std::uint16_t msgId, BorrowedBytes payload, int requestId, bool isLast, const NT_RspInfoField* rspInfo,
                std::uint32_t reserved, std::uint16_t protocolVersion, std::span<const CompoundItem> items);

    void Reset() { *this = {}; }

    /// Writes the envelope and sets `len` to its size. Too small a buffer fails; that and `kNoMessage` leave both the
    /// buffer and `len` alone.
    bool To_Stream(char* buf, unsigned int cap, int& len) const;

    /// Reads an envelope from untrusted bytes, ignoring any behind its payload. After failure the fields mean nothing.
    [[nodiscard]] bool From_Stream(BorrowedBytes bytes);
};

}  // namespace OMBRELAPI
