#include "protocol/envelope.h"

#include <algorithm>
#include <cstring>

namespace OMBRELAPI {
namespace {

constexpr std::size_t kLongestErrorText = sizeof(NT_RspInfoField::ErrorMsg) - 1;

/// Takes values off the front of a run of bytes. Each step fails rather than pass the end.
class CReader {
public:
    explicit CReader(BorrowedBytes bytes) : m_Rest(bytes) {}

    template <class... Numbers>
    bool Read(Numbers&... numbers) {
        if (m_Rest.size() < (sizeof numbers + ...)) {
            return false;
        }
        (std::memcpy(&numbers, Advance(sizeof numbers).data(), sizeof numbers), ...);
        return true;
    }

    bool Borrow(std::size_t size, BorrowedBytes& bytes) {
        if (m_Rest.size() < size) {
            return false;
        }
        bytes = Advance(size);
        return true;
    }

private:
    BorrowedBytes Advance(std::size_t size) {
        const BorrowedBytes taken = m_Rest.first(size);
        m_Rest = m_Rest.subspan(size);
        return taken;
    }

    BorrowedBytes m_Rest;
};

template <class... Numbers>
char* Write(char* out, Numbers... numbers) {
    ((std::memcpy(out, &numbers, sizeof numbers), out += sizeof numbers), ...);
    return out;
}

bool ReadRspInfo(CReader& reader, NT_RspInfoField& info) {
    std::uint8_t length = 0;
    BorrowedBytes text;
    if (!reader.Read(info.ErrorID, length) || !reader.Borrow(length, text)) {
        return false;
    }
    std::copy_n(text.begin(), std::min(text.size(), kLongestErrorText), info.ErrorMsg);
    return true;
}

bool ReadItemTable(CReader& reader, BorrowedBytes& items) {
    std::uint32_t count = 0;
    return reader.Read(count) && reader.Borrow(count * sizeof(CompoundItem), items);
}

}  // namespace

int stream_to_struct(const char* src, unsigned short* dst, int count) {
    if (count <= 0) {
        return 0;
    }
    const std::size_t size = count * sizeof *dst;
    std::memcpy(dst, src, size);
    return static_cast<int>(size);
}

CompoundItem CPelxaBaseMsg::Item(std::uint32_t index) const {
    unsigned short entry[2];
    stream_to_struct(&Items[index * sizeof entry], entry, 2);
    return {entry[0], entry[1]};
}

void CPelxaBaseMsg::Assign(std::uint16_t msgId, BorrowedBytes payload, int requestId, bool isLast,
                           const NT_RspInfoField* rspInfo, std::uint32_t reserved, std::uint16_t protocolVersion,
                           std::span<const CompoundItem> items) {
    Reset();
    MsgID = msgId;
    RequestID = requestId;
    IsLast = isLast ? 1 : 0;
    if (rspInfo != nullptr) {
        HasRspInfo = 1;
        RspInfo = *rspInfo;
    }
    Reserved = reserved;
    ProtocolVersion = protocolVersion;
    Items = {reinterpret_cast<const char*>(items.data()), items.size_bytes()};
    Payload = payload;
}

bool CPelxaBaseMsg::To_Stream(char* buf, unsigned int cap, int& len) const {
    const auto textLength = static_cast<std::uint8_t>(strnlen(RspInfo.ErrorMsg, kLongestErrorText));
    std::size_t needed = kHeaderSize + Payload.size();
    if (HasRspInfo != 0) {
        needed += sizeof RspInfo.ErrorID + sizeof textLength + textLength;
    }
    if (MsgID == kCompound || ItemCount() != 0) {
        needed += sizeof(std::uint32_t) + Items.size();
    }
    if (cap < needed) {
        return false;
    }
    if (MsgID == kNoMessage) {
        return true;
    }

    char* out = Write(buf, MsgID, RequestID, IsLast, HasRspInfo, Reserved, ProtocolVersion, PayloadLen());
    if (HasRspInfo != 0) {
        out = Write(out, RspInfo.ErrorID, textLength);
        out = std::copy_n(RspInfo.ErrorMsg, textLength, out);
    }
    if (MsgID == kCompound) {
        out = Write(out, ItemCount());
        out = std::copy(Items.begin(), Items.end(), out);
    }
    out = std::copy(Payload.begin(), Payload.end(), out);
    len = static_cast<int>(out - buf);
    return true;
}

bool CPelxaBaseMsg::From_Stream(BorrowedBytes bytes) {
    RspInfo = {};
    Items = {};
    CReader reader(bytes);
    std::int32_t payloadLen = 0;
    if (!reader.Read(MsgID, RequestID, IsLast, HasRspInfo, Reserved, ProtocolVersion, payloadLen)) {
        return false;
    }
    if (HasRspInfo != 0 && !ReadRspInfo(reader, RspInfo)) {
        return false;
    }
    if (MsgID == kCompound && !ReadItemTable(reader, Items)) {
        return false;
    }
    return payloadLen >= 0 && reader.Borrow(payloadLen, Payload);
}

}  // namespace OMBRELAPI
