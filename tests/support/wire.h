#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The protocol as a server sees it. None of this uses the library's code, so it can say what the library must do.

namespace standin {

using Bytes = std::string;

/// Numbers as they travel, back to back.
template <class... Numbers>
Bytes Pack(Numbers... numbers) {
    Bytes bytes;
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    return bytes;
}

template <class Number>
Number Unpack(const Bytes& bytes, std::size_t offset) {
    Number number{};
    bytes.copy(reinterpret_cast<char*>(&number), sizeof number, offset);
    return number;
}

/// A text member: `text`, filled up with zeros.
Bytes Text(Bytes text, std::size_t width);

/// Bytes that are never zero and do not repeat at any distance that matters.
Bytes Pattern(std::size_t size, unsigned seed = 1);

/// The first 11 bytes of a frame.
Bytes FrameHeader(std::uint32_t length, std::uint8_t type = 1, std::uint8_t compressed = 0);
Bytes Frame(const Bytes& payload, std::uint8_t type = 1, std::uint8_t compressed = 0);
Bytes Heartbeat();
/// `bytes` with one bit of the byte at `offset` turned over.
Bytes Corrupt(Bytes bytes, std::size_t offset);
Bytes Lz4(const Bytes& bytes);

struct Error {
    std::int32_t Id = 0;
    Bytes Text;
};

struct Item {
    std::uint16_t Id;
    Bytes Body;
};

struct Message {
    std::uint16_t Id = 0;
    std::int32_t RequestId = 0;
    std::uint8_t Flags = 1;
    Bytes Body{};
    std::optional<Error> Failure{};
    /// For id 0xA000: their bodies go in front of `Body`.
    std::vector<Item> Items{};

    [[nodiscard]] Bytes Envelope() const;
    [[nodiscard]] Bytes Framed() const { return Frame(Envelope()); }
    [[nodiscard]] Bytes Compressed() const { return Frame(Lz4(Envelope()), 1, 1); }
};

/// Throws unless the envelope is a request in every byte.
Message ParseRequest(const Bytes& envelope);

}  // namespace standin
