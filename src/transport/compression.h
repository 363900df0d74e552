#pragma once

#include <cstddef>
#include <cstdint>

namespace OMBRELAPI {

/// LZ4 blocks and xz streams, each in one pass. In `dstLen` the caller says how much room `dst` has, and after
/// success learns how much of it was filled.
class CompressionAlgorithms {
public:
    /// The room that `errorText` needs.
    static constexpr std::size_t kErrorTextSize = 85;

    CompressionAlgorithms() = delete;

    /// On failure `dstLen` is negative.
    static bool lz4_decompress(const char* src, int srcLen, char* dst, int& dstLen);
    /// Whether the block is sound at least until it has filled `capacity` bytes. This tells a buffer that was too small
    /// from a block that is rubbish.
    static bool lz4_fills_capacity(const char* src, int srcLen, char* dst, int capacity);
    static bool lz4_compress(const char* src, int srcLen, char* dst, int& dstLen);
    static int lz4_max_capacity_size(int n);

    /// Succeeds only with a finished stream; otherwise `errorText` says what went wrong.
    static bool lzma_decompress(const char* src, int srcLen, char* dst, int& dstLen, char* errorText);
    /// The same conventions as `lzma_decompress`.
    static bool lzma_compress_mutilthread(const char* src, int srcLen, char* dst, int& dstLen, char* errorText);

private:
    static constexpr std::uint32_t m_LZMA_PRESET = 0;
};

}  // namespace OMBRELAPI
