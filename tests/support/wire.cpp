#include "support/wire.h"

#include <lz4.h>

#include <numeric>
#include <random>
#include <stdexcept>

namespace standin {
namespace {

Bytes WithSum(Bytes bytes) {
    bytes.push_back(static_cast<char>(std::accumulate(bytes.begin(), bytes.end(), 0U)));
    return bytes;
}

}  // namespace

Bytes Text(Bytes text, std::size_t width) {
    text.resize(width);
    return text;
}

Bytes Pattern(std::size_t size, unsigned seed) {
    std::minstd_rand random(seed);
    Bytes bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(1 + random() % 255);
    }
    return bytes;
}

Bytes FrameHeader(std::uint32_t length, std::uint8_t type, std::uint8_t compressed) {
    return WithSum("Tmbq" + Pack(type, compressed, length));
}

Bytes Frame(const Bytes& payload, std::uint8_t type, std::uint8_t compressed) {
    return WithSum(FrameHeader(payload.size(), type, compressed) + payload);
}

Bytes Heartbeat() { return {"\x54\x6D\x62\x71\x7F\x00\x00\x00\x00\x00\x13\x26", 12}; }

Bytes Corrupt(Bytes bytes, std::size_t offset) {
    bytes.at(offset) ^= 0x10;
    return bytes;
}

Bytes Lz4(const Bytes& bytes) {
    const int size = static_cast<int>(bytes.size());
    Bytes block(LZ4_compressBound(size), '\0');
    block.resize(LZ4_compress_default(bytes.data(), block.data(), size, LZ4_compressBound(size)));
    return block;
}

Bytes Message::Envelope() const {
    Bytes blocks;
    if (Failure) {
        blocks += Pack(Failure->Id, static_cast<std::uint8_t>(Failure->Text.size())) + Failure->Text;
    }
    if (Id == 0xA000) {
        blocks += Pack(static_cast<std::uint32_t>(Items.size()));
    }
    Bytes payload;
    for (const Item& item : Items) {
        blocks += Pack(item.Id, static_cast<std::uint16_t>(item.Body.size()));
        payload += item.Body;
    }
    payload += Body;
    const Bytes header = Pack(Id, RequestId, Flags, Failure.has_value(), std::uint32_t{0}, std::uint16_t{232},
                              static_cast<std::int32_t>(payload.size()));
    return header + blocks + payload;
}

Message ParseRequest(const Bytes& envelope) {
    Message request{.Id = Unpack<std::uint16_t>(envelope, 0),
                    .RequestId = Unpack<std::int32_t>(envelope, 2),
                    .Body = envelope.substr(18)};
    if (request.Envelope() != envelope) {
        throw std::runtime_error("the client sent an envelope that is no request");
    }
    return request;
}

}  // namespace standin
