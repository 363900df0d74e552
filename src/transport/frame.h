#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace OMBRELAPI {

/// Bytes that belong to someone else, and must outlive whatever holds this view of them.
using BorrowedBytes = std::span<const char>;

using CheckText = std::array<char, 4>;

/// The text that opens every valid frame, for the whole process. It has no lock: change it before any transport runs.
extern CheckText g_NT_CheckData;

/// One frame: a header, a payload and a checksum. The frame borrows its payload.
struct CNetworkBaseMsg {
    static constexpr std::uint8_t kData = 1;
    static constexpr std::uint8_t kHeartbeat = 127;
    static constexpr std::size_t kHeaderSize = 11;
    static constexpr std::size_t kOverhead = kHeaderSize + 1;

    CheckText CheckData = g_NT_CheckData;
    std::uint8_t MsgType = kData;
    std::uint8_t CompressFlag = 0;  ///< Not 0: the payload is one LZ4 block.
    std::uint32_t DataLen = 0;
    std::uint8_t HeaderCheckSum = 0;
    const char* Data = nullptr;  ///< Null when `DataLen` is 0.
    std::uint8_t CheckSum = 0;

    CNetworkBaseMsg() = default;
    CNetworkBaseMsg(const char* data, unsigned int length, unsigned char msgType, unsigned char compressFlag);

    /// Back to an empty data frame.
    void Reset() { *this = {}; }

    [[nodiscard]] BorrowedBytes Payload() const { return {Data, DataLen}; }
    [[nodiscard]] std::size_t WireSize() const { return kOverhead + DataLen; }

    [[nodiscard]] std::uint8_t ComputeHeaderCheckSum() const;
    /// Covers the stored `HeaderCheckSum`, so that one has to be stored first.
    [[nodiscard]] std::uint8_t ComputeCheckSum() const;
    void StoreCheckSums();

    /// Takes the header's fields from `kHeaderSize` bytes, unchecked.
    void ReadHeader(const char* bytes);
    /// Writes `WireSize()` bytes, with the checksums as stored.
    void WriteTo(char* bytes) const;
};

}  // namespace OMBRELAPI
