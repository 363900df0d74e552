#pragma once

#include <array>
#include <cstddef>

namespace OMBRELAPI {

/// One bit to a byte, the standard's bit 1 first.
template <std::size_t Count>
using Bits = std::array<unsigned char, Count>;

/// Single DES (FIPS 46-3), each block by itself, with cipher text in lowercase hexadecimal. An object holds a key
/// schedule, so each thread uses its own.
class Cencrypt {
public:
    static constexpr int kBlockSize = 8;

    /// The characters that `encryptchar` makes of `len` bytes.
    static constexpr int EncryptedLength(int len) {
        return len <= 0 ? 0 : ((len - 1) / kBlockSize + 1) * kHexBlockSize;
    }

    /// Replaces `len` bytes of `text` by their encryption under the first 8 bytes of `key`, the last block filled up
    /// with zeros. `text` needs room for `EncryptedLength(len)` characters and a terminator; returns that length.
    int encryptchar(char* text, int len, const char* key);

    /// One block. Modes 0, 'E' and 'e' encrypt 8 bytes into 16 digits and a terminator; any other decrypts 16 digits
    /// into 8 bytes.
    void DES(const unsigned char* in, unsigned char* out, const unsigned char* key, unsigned char mode);

private:
    static constexpr int kHexBlockSize = 2 * kBlockSize;
    static constexpr int kRounds = 16;

    struct Halves {
        Bits<32> Left;
        Bits<32> Right;
    };

    void setkeystar(const Bits<64>& keybits);
    static Bits<48> son(const Bits<28>& left, const Bits<28>& right);
    static Halves ip(const unsigned char* in);
    static void _ip(unsigned char* out, const Halves& halves);
    [[nodiscard]] Halves F(int round, const Halves& halves) const;
    static Bits<32> s_box(const Bits<48>& in);
    void encrypt0(const unsigned char* in, unsigned char* out) const;
    void discrypt0(const unsigned char* in, unsigned char* out) const;

    std::array<Bits<48>, kRounds> m_RoundKeys{};
};

}  // namespace OMBRELAPI
