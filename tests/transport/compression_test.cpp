#include "transport/compression.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace standin {
namespace {

using Algorithms = OMBRELAPI::CompressionAlgorithms;

/// What an xz operation produced, or else its message.
Bytes Xz(decltype(Algorithms::lzma_decompress) operation, const Bytes& input, int capacity) {
    Bytes output(capacity, '\0');
    char error[85] = "";
    const bool done = operation(input.data(), static_cast<int>(input.size()), output.data(), capacity, error);
    return done ? output.substr(0, capacity) : error;
}

TEST(Compression, Lz4NeedsRoomForTheWholeBlock) {
    const Bytes block(
        "\x1F"
        "a\x01\x00\x4B\x50"
        "bcdef",
        11);  // 'a', 94 more by reference, five literals
    const Bytes plain = Bytes(95, 'a') + "bcdef";
    char output[100];
    int size = 99;
    EXPECT_FALSE(Algorithms::lz4_decompress(block.data(), 11, output, size));
    EXPECT_LT(size, 0);
    size = 100;
    ASSERT_TRUE(Algorithms::lz4_decompress(block.data(), 11, output, size));
    EXPECT_EQ(Bytes(output, size), plain);

    size = 5;
    EXPECT_FALSE(Algorithms::lz4_compress(plain.data(), 100, output, size));
    size = 100;
    ASSERT_TRUE(Algorithms::lz4_compress(plain.data(), 100, output, size));
    EXPECT_EQ(Bytes(output, size), Lz4(plain));
    EXPECT_EQ(Algorithms::lz4_max_capacity_size(255), 272);
}

TEST(Compression, XzSucceedsOnlyWithAFinishedStream) {
    const Bytes plain = Pattern(5000);
    const Bytes stream = Xz(Algorithms::lzma_compress_mutilthread, plain, 6000);
    EXPECT_EQ(stream.substr(0, 8), Bytes("\xFD"
                                         "7zXZ\0\0\x01",
                                         8));  // the signature, and CRC32 as the check
    EXPECT_EQ(Xz(Algorithms::lzma_decompress, stream, 5000), plain);
    EXPECT_EQ(Xz(Algorithms::lzma_decompress, stream + stream, 20'000), plain + plain);

    const Bytes unfinished = "lzma_decompress Compressed file is truncated or otherwise corrupt 10";
    EXPECT_EQ(Xz(Algorithms::lzma_decompress, stream, 4999), unfinished);
    EXPECT_EQ(Xz(Algorithms::lzma_decompress, stream.substr(0, stream.size() - 1), 6000), unfinished);
    EXPECT_EQ(Xz(Algorithms::lzma_decompress, Corrupt(stream, 2500), 6000),
              "lzma_decompress Compressed file is corrupt 9");
    EXPECT_EQ(Xz(Algorithms::lzma_decompress, plain, 6000), "lzma_decompress The input is not in the .xz format 7");
    EXPECT_EQ(Xz(Algorithms::lzma_compress_mutilthread, plain, 100),
              "lzma_compress_mutilthread Unknown error, possibly a bug 10");
}

}  // namespace
}  // namespace standin
