#include "transport/frame.h"

#include <algorithm>
#include <cstring>

namespace OMBRELAPI {
namespace {

constexpr std::size_t kMsgTypeOffset = 4;
constexpr std::size_t kCompressFlagOffset = 5;
constexpr std::size_t kDataLenOffset = 6;
constexpr std::size_t kHeaderCheckSumOffset = 10;

using Lanes [[gnu::vector_size(16)]] = std::uint8_t;

Lanes LoadLanes(const char* bytes) {
    Lanes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

/// The sum of the bytes modulo 256. Long runs go into two sets of lanes, so that one addition need not wait for the
/// last.
std::uint8_t AddUp(const char* bytes, std::size_t size) {
    Lanes lanes{};
    Lanes otherLanes{};
    std::size_t done = 0;
    for (; size - done >= 2 * sizeof lanes; done += 2 * sizeof lanes) {
        lanes += LoadLanes(bytes + done);
        otherLanes += LoadLanes(bytes + done + sizeof lanes);
    }
    lanes += otherLanes;
    std::uint8_t sum = 0;
    for (std::size_t lane = 0; lane < sizeof lanes; ++lane) {
        sum += lanes[lane];
    }
    for (; done < size; ++done) {
        sum += static_cast<std::uint8_t>(bytes[done]);
    }
    return sum;
}

}  // namespace

CheckText g_NT_CheckData = {'T', 'm', 'b', 'q'};

CNetworkBaseMsg::CNetworkBaseMsg(const char* data, unsigned int length, unsigned char msgType,
                                 unsigned char compressFlag)
    : MsgType(msgType), CompressFlag(compressFlag) {
    if (data != nullptr && length > 0) {
        Data = data;
        DataLen = length;
    }
}

std::uint8_t CNetworkBaseMsg::ComputeHeaderCheckSum() const {
    const unsigned checkText = CheckData[0] + CheckData[1] + CheckData[2] + CheckData[3];
    const unsigned length = DataLen + (DataLen >> 8) + (DataLen >> 16) + (DataLen >> 24);
    return static_cast<std::uint8_t>(checkText + MsgType + CompressFlag + length);
}

std::uint8_t CNetworkBaseMsg::ComputeCheckSum() const {
    const std::uint8_t payload = Data == nullptr ? 0 : AddUp(Data, DataLen);
    return static_cast<std::uint8_t>(ComputeHeaderCheckSum() + HeaderCheckSum + payload);
}

void CNetworkBaseMsg::StoreCheckSums() {
    HeaderCheckSum = ComputeHeaderCheckSum();
    CheckSum = ComputeCheckSum();
}

void CNetworkBaseMsg::ReadHeader(const char* bytes) {
    std::memcpy(CheckData.data(), bytes, CheckData.size());
    MsgType = bytes[kMsgTypeOffset];
    CompressFlag = bytes[kCompressFlagOffset];
    std::memcpy(&DataLen, bytes + kDataLenOffset, sizeof DataLen);
    HeaderCheckSum = bytes[kHeaderCheckSumOffset];
}

void CNetworkBaseMsg::WriteTo(char* bytes) const {
    std::memcpy(bytes, CheckData.data(), CheckData.size());
    bytes[kMsgTypeOffset] = static_cast<char>(MsgType);
    bytes[kCompressFlagOffset] = static_cast<char>(CompressFlag);
    std::memcpy(bytes + kDataLenOffset, &DataLen, sizeof DataLen);
    bytes[kHeaderCheckSumOffset] = static_cast<char>(HeaderCheckSum);
    std::copy_n(Data, DataLen, bytes + kHeaderSize);
    bytes[kHeaderSize + DataLen] = static_cast<char>(CheckSum);
}

}  // namespace OMBRELAPI
