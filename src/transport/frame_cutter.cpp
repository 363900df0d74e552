#include "transport/frame_cutter.h"

#include <cstring>

namespace OMBRELAPI {
namespace {

/// Large enough to make system calls rare, small enough to be still in the cache when the frames are decoded.
constexpr std::size_t kReadSize = std::size_t{256} * 1024;

}  // namespace

std::span<char> CFrameCutter::Space() {
    if (m_nBegin > 0) {
        m_nEnd -= m_nBegin;
        std::memmove(m_ReadBuffer.Data.get(), m_ReadBuffer.Data.get() + m_nBegin, m_nEnd);
        m_nBegin = 0;
    }
    if (m_nEnd == 0 && m_ReadBuffer.IsOversized()) {
        m_ReadBuffer.FreeData();
    }
    if (!m_ReadBuffer.Reserve(m_nEnd + kReadSize, m_nEnd)) {
        return {};
    }
    return {m_ReadBuffer.Data.get() + m_nEnd, kReadSize};
}

CFrameCutter::Result CFrameCutter::Next(CNetworkBaseMsg& frame) {
    const char* bytes = m_ReadBuffer.Data.get() + m_nBegin;
    const std::size_t available = m_nEnd - m_nBegin;

    if (available < g_NT_CheckData.size()) {
        return Result::NeedMore;
    }
    if (std::memcmp(bytes, g_NT_CheckData.data(), g_NT_CheckData.size()) != 0) {
        return Result::BadFrame;
    }

    if (available < CNetworkBaseMsg::kHeaderSize) {
        return Result::NeedMore;
    }
    frame.Reset();
    frame.ReadHeader(bytes);
    if (frame.HeaderCheckSum != frame.ComputeHeaderCheckSum()) {
        return Result::BadFrame;
    }

    if (available < frame.WireSize()) {
        return Result::NeedMore;
    }
    if (frame.DataLen > 0) {
        frame.Data = bytes + CNetworkBaseMsg::kHeaderSize;
    }
    frame.CheckSum = bytes[frame.WireSize() - 1];
    if (frame.CheckSum != frame.ComputeCheckSum()) {
        return Result::BadFrame;
    }

    m_nBegin += frame.WireSize();
    return Result::Frame;
}

}  // namespace OMBRELAPI
