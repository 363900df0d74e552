/*
 * Encrypts and decrypts 8-byte blocks with DES, holding each bit in a byte of its own so that the
 * permutations are plain table lookups. DES expands the key and has setkeystar fill m_RoundKeys,
 * which F then reads, so encrypt0 and discrypt0 give a meaningful result only after that call.
 * Both run ip, sixteen rounds of F and _ip, and differ only in the order of the round keys.
 * encryptchar takes a longer text through DES block by block.
 */
#include "api/encrypt.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>

#include "api/des_tables.h"

namespace OMBRELAPI {
namespace {

// The highest bit of each byte comes first: 0x80 in byte 0 gives a 1 at index 0, and 0x01 gives it
// at index 7.
Bits<64> Expand(const unsigned char* bytes) {
    Bits<64> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i) {
        bits[i] = (bytes[i / 8] >> (7 - i % 8)) & 1;
    }
    return bits;
}

// Clears the 8 bytes before the bits are joined in by or, since old content would show through.
void Pack(const Bits<64>& bits, unsigned char* bytes) {
    std::fill_n(bytes, Cencrypt::kBlockSize, 0);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        bytes[i / 8] |= bits[i] << (7 - i % 8);
    }
}

template <std::size_t In, std::size_t Out>
Bits<Out> Permute(const Bits<In>& bits, const std::uint8_t (&table)[Out]) {
    Bits<Out> permuted{};
    // The tables count bits from 1, the arrays from 0.
    std::transform(table, table + Out, permuted.begin(), [&bits](std::uint8_t from) { return bits[from - 1]; });
    return permuted;
}

template <std::size_t Count>
Bits<Count> Xor(Bits<Count> bits, const Bits<Count>& other) {
    std::transform(bits.begin(), bits.end(), other.begin(), bits.begin(), std::bit_xor<>());
    return bits;
}

template <std::size_t Count>
Bits<2 * Count> Join(const Bits<Count>& first, const Bits<Count>& second) {
    Bits<2 * Count> joined{};
    std::copy(second.begin(), second.end(), std::copy(first.begin(), first.end(), joined.begin()));
    return joined;
}

}  // namespace

// For len 9 the result has 32 characters: block 1 turns byte 8 into characters 16 to 31, then
// block 0 turns bytes 0 to 7 into characters 0 to 15. A length of zero or less only writes the
// terminator at text[0].
int Cencrypt::encryptchar(char* text, int len, const char* key) {
    const int length = EncryptedLength(len);
    // From the last block to the first, so that no cipher text lands on plain text that is still to be read.
    for (std::ptrdiff_t block = length / kHexBlockSize - 1; block >= 0; --block) {
        const std::ptrdiff_t offset = block * kBlockSize;
        unsigned char plain[kBlockSize] = {};
        unsigned char hex[kHexBlockSize + 1];
        std::copy_n(text + offset, std::min<std::ptrdiff_t>(len - offset, kBlockSize), plain);
        DES(plain, hex, reinterpret_cast<const unsigned char*>(key), 0);
        std::copy_n(hex, kHexBlockSize, text + 2 * offset);
    }
    text[length] = '\0';
    return length;
}

void Cencrypt::DES(const unsigned char* in, unsigned char* out, const unsigned char* key, unsigned char mode) {
    setkeystar(Expand(key));
    unsigned char cipher[kBlockSize] = {};
    if (mode == 0 || mode == 'E' || mode == 'e') {
        encrypt0(in, cipher);
        char* digits = reinterpret_cast<char*>(out);
        for (const unsigned char byte : cipher) {
            // Each call also writes a terminator, which the next pair overwrites; the last one
            // lands at index 16, so the output needs 17 bytes.
            digits += std::snprintf(digits, sizeof "ff", "%02x", byte);
        }
    } else {
        const char* digits = reinterpret_cast<const char*>(in);
        for (unsigned char& byte : cipher) {
            std::from_chars(digits, digits + 2, byte, 16);
            digits += 2;
        }
        discrypt0(cipher, out);
    }
}

/// The key schedule.
void Cencrypt::setkeystar(const Bits<64>& keybits) {
    Bits<28> left = Permute(keybits, des::kPermutedChoice1Left);
    Bits<28> right = Permute(keybits, des::kPermutedChoice1Right);
    for (int round = 0; round < kRounds; ++round) {
        std::rotate(left.begin(), left.begin() + des::kLeftShifts[round], left.end());
        std::rotate(right.begin(), right.begin() + des::kLeftShifts[round], right.end());
        m_RoundKeys[round] = son(left, right);
    }
}

/// A round key from the two halves of the key.
Bits<48> Cencrypt::son(const Bits<28>& left, const Bits<28>& right) {
    return Permute(Join(left, right), des::kPermutedChoice2);
}

/// The initial permutation.
Cencrypt::Halves Cencrypt::ip(const unsigned char* in) {
    const Bits<64> bits = Permute(Expand(in), des::kInitialPermutation);
    Halves halves{};
    std::copy_n(bits.begin(), 32, halves.Left.begin());
    std::copy_n(bits.begin() + 32, 32, halves.Right.begin());
    return halves;
}

/// Its inverse, on the halves in swapped order.
void Cencrypt::_ip(unsigned char* out, const Halves& halves) {
    // The swap undoes the exchange of the sixteenth round, which lets the same rounds decrypt with
    // the keys in reverse.
    Pack(Permute(Join(halves.Right, halves.Left), des::kFinalPermutation), out);
}

/// One round, counted from 1.
Cencrypt::Halves Cencrypt::F(int round, const Halves& halves) const {
    const Bits<48> mixed = Xor(Permute(halves.Right, des::kExpansion), m_RoundKeys[round - 1]);
    return {halves.Right, Xor(halves.Left, Permute(s_box(mixed), des::kPermutation))};
}

Bits<32> Cencrypt::s_box(const Bits<48>& in) {
    Bits<32> out{};
    for (std::size_t box = 0; box < 8; ++box) {
        const unsigned char* six = &in[6 * box];
        // The outer bits pick the row and the inner four the column: 011011 gives row 1 and column
        // 13.
        const int row = six[0] << 1 | six[5];
        const int column = six[1] << 3 | six[2] << 2 | six[3] << 1 | six[4];
        for (std::size_t bit = 0; bit < 4; ++bit) {
            out[4 * box + bit] = (des::kSBoxes[box][row][column] >> (3 - bit)) & 1;
        }
    }
    return out;
}

void Cencrypt::encrypt0(const unsigned char* in, unsigned char* out) const {
    Halves halves = ip(in);
    for (int round = 1; round <= kRounds; ++round) {
        halves = F(round, halves);
    }
    _ip(out, halves);
}

void Cencrypt::discrypt0(const unsigned char* in, unsigned char* out) const {
    Halves halves = ip(in);
    // Starts with round key 16, so each round cancels the matching one of encrypt0.
    for (int round = kRounds; round >= 1; --round) {
        halves = F(round, halves);
    }
    _ip(out, halves);
}

}  // namespace OMBRELAPI
