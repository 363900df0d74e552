/*
 * Checks g_stream_to_struct, which walks a list of field descriptors over a byte buffer, first
 * with a table of type codes and then with input that it has to refuse.
 */
#include "protocol/field_reader.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/wire.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

TEST(FieldReader, KnowsTheWidthOfEveryTypeCode) {
    // Size matters for '1', for 'c', where 3 means 3 * 4 = 12 bytes, and for '0' and 'd', whose
    // bytes are skipped without a copy. The other codes have a fixed width whatever Size says. A
    // negative size must not move the position back.
    const struct {
        char Code;
        int Size;
        int Consumed;
        int Copied;
    } cases[] = {
        {'1', 5, 5, 5}, {'2', 5, 2, 2},  {'3', 5, 4, 4}, {'4', 5, 2, 2}, {'5', 5, 4, 4},  {'6', 5, 1, 1},
        {'7', 5, 1, 1}, {'8', 5, 4, 4},  {'9', 5, 8, 8}, {'a', 5, 8, 8}, {'b', 5, 8, 8},  {'c', 3, 12, 12},
        {'c', 0, 0, 0}, {'c', -1, 0, 0}, {'0', 5, 5, 0}, {'d', 5, 5, 0}, {'d', -5, 0, 0},
    };
    const Bytes data = Pattern(16);
    for (const auto& field : cases) {
        SCOPED_TRACE(field.Code);
        Bytes member(16, '\0');
        char next = 0;
        // The one-byte field behind the tested one shows where the reader went on.
        const FieldDescriptor list[] = {{field.Code, member.data(), field.Size}, {'6', &next, 1}};
        int pos = 0;
        EXPECT_TRUE(g_stream_to_struct(list, data.data(), 16, pos));
        EXPECT_EQ(pos, field.Consumed + 1);
        EXPECT_EQ(member, Text(data.substr(0, field.Copied), 16));
        EXPECT_EQ(next, data[field.Consumed]);
    }
}

TEST(FieldReader, FailsWhenItGetsNowhere) {
    char member = 0;
    const FieldDescriptor one[] = {{'6', &member, 1}};
    // 0x40000001 * 4 wraps to 4 in 32 bits, just the length on offer, while the member has room
    // for one byte.
    const FieldDescriptor wrapsTo4[] = {{'c', &member, 0x40000001}};
    int pos = 7;
    EXPECT_FALSE(g_stream_to_struct({}, "data", 4, pos));
    EXPECT_FALSE(g_stream_to_struct(one, nullptr, 4, pos));
    EXPECT_FALSE(g_stream_to_struct(one, "data", INT_MIN, pos));
    EXPECT_FALSE(g_stream_to_struct(wrapsTo4, "data", 4, pos));
    EXPECT_EQ(pos, 0);
}

}  // namespace
}  // namespace standin
