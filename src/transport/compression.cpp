#include "transport/compression.h"

#include <lz4.h>
#include <lzma.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "transport/scope_exit.h"

namespace OMBRELAPI {
namespace {

constexpr std::uint32_t kMostEncoderThreads = 8;

struct XzMessage {
    lzma_ret Code;
    const char* Text;
};

/// A stage of an xz operation, with the failures that it has words for.
struct XzStage {
    const char* Name;
    std::span<const XzMessage> Messages;

    /// Writes the message for `code`, and is always false.
    bool Fail(lzma_ret code, char* errorText) const {
        const char* text = code == LZMA_MEM_ERROR ? "Memory allocation failed" : "Unknown error, possibly a bug";
        for (const XzMessage& message : Messages) {
            if (message.Code == code) {
                text = message.Text;
            }
        }
        std::snprintf(errorText, CompressionAlgorithms::kErrorTextSize, "%s %s %d", Name, text, code);
        return false;
    }
};

constexpr XzMessage kDecoderSetUpMessages[] = {
    {LZMA_OPTIONS_ERROR, "Unsupported decompressor flags"},
};
constexpr XzMessage kDecodingMessages[] = {
    {LZMA_FORMAT_ERROR, "The input is not in the .xz format"},
    {LZMA_OPTIONS_ERROR, "Unsupported compression options"},
    {LZMA_DATA_ERROR, "Compressed file is corrupt"},
    {LZMA_BUF_ERROR, "Compressed file is truncated or otherwise corrupt"},
};
constexpr XzMessage kEncoderSetUpMessages[] = {
    {LZMA_OPTIONS_ERROR, "Specified filter chain is not supported"},
    {LZMA_UNSUPPORTED_CHECK, "Specified integrity check is not supported"},
};
constexpr XzMessage kEncodingMessages[] = {
    {LZMA_DATA_ERROR, "data error"},
};

constexpr XzStage kDecoderSetUp{"lzma_init_decoder", kDecoderSetUpMessages};
constexpr XzStage kDecoding{"lzma_decompress", kDecodingMessages};
constexpr XzStage kEncoderSetUp{"lzma_init_encoder_mutilthread", kEncoderSetUpMessages};
constexpr XzStage kEncoding{"lzma_compress_mutilthread", kEncodingMessages};

/// Runs a prepared stream over the whole input, and ends it.
bool Finish(lzma_stream& stream, const XzStage& stage, const char* src, int srcLen, char* dst, int& dstLen,
            char* errorText) {
    const CScopeExit end([&stream] { lzma_end(&stream); });
    stream.next_in = reinterpret_cast<const std::uint8_t*>(src);
    stream.avail_in = std::max(srcLen, 0);
    stream.next_out = reinterpret_cast<std::uint8_t*>(dst);
    stream.avail_out = std::max(dstLen, 0);

    const lzma_ret code = lzma_code(&stream, LZMA_FINISH);
    if (code != LZMA_STREAM_END) {
        // LZMA_OK means that input or room ran out, which liblzma itself calls an error only on a second call.
        return stage.Fail(code == LZMA_OK ? LZMA_BUF_ERROR : code, errorText);
    }
    dstLen = static_cast<int>(stream.total_out);
    return true;
}

}  // namespace

bool CompressionAlgorithms::lz4_decompress(const char* src, int srcLen, char* dst, int& dstLen) {
    dstLen = LZ4_decompress_safe(src, dst, srcLen, dstLen);
    return dstLen >= 0;
}

bool CompressionAlgorithms::lz4_fills_capacity(const char* src, int srcLen, char* dst, int capacity) {
    return LZ4_decompress_safe_partial(src, dst, srcLen, capacity, capacity) == capacity;
}

bool CompressionAlgorithms::lz4_compress(const char* src, int srcLen, char* dst, int& dstLen) {
    dstLen = LZ4_compress_default(src, dst, srcLen, dstLen);
    return dstLen > 0;
}

int CompressionAlgorithms::lz4_max_capacity_size(int n) { return LZ4_compressBound(n); }

bool CompressionAlgorithms::lzma_decompress(const char* src, int srcLen, char* dst, int& dstLen, char* errorText) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (const lzma_ret code = lzma_stream_decoder(&stream, UINT64_MAX, LZMA_CONCATENATED); code != LZMA_OK) {
        return kDecoderSetUp.Fail(code, errorText);
    }
    return Finish(stream, kDecoding, src, srcLen, dst, dstLen, errorText);
}

bool CompressionAlgorithms::lzma_compress_mutilthread(const char* src, int srcLen, char* dst, int& dstLen,
                                                      char* errorText) {
    lzma_mt options{};
    options.threads = std::clamp(lzma_cputhreads(), 1U, kMostEncoderThreads);
    options.preset = m_LZMA_PRESET;
    options.check = LZMA_CHECK_CRC32;

    lzma_stream stream = LZMA_STREAM_INIT;
    if (const lzma_ret code = lzma_stream_encoder_mt(&stream, &options); code != LZMA_OK) {
        return kEncoderSetUp.Fail(code, errorText);
    }
    return Finish(stream, kEncoding, src, srcLen, dst, dstLen, errorText);
}

}  // namespace OMBRELAPI
