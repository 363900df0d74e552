/*
 * Checks how a CPelxaBaseMsg is turned into bytes and back. One hand-written byte string serves as
 * the expected output of To_Stream, as the input of From_Stream, and as the base from which broken
 * inputs are cut or patched. Where a case needs another shape, the Message helper builds the bytes
 * to compare with or to read.
 */
#include "protocol/envelope.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace standin {
namespace {

using namespace OMBRELAPI;
using namespace std::string_literals;

// The s suffix keeps the zero bytes, of which the very first byte is one. The blocks take 18, 7,
// 12 and 3 bytes, 40 in all, with numbers in little-endian order.
const Bytes kCompoundWithError =
    "\x00\xA0\xFB\xFF\xFF\xFF\x01\x01\x04\x03\x02\x01\xE8\x00\x03\x00\x00\x00"  // header
    "\x2A\x00\x00\x00\x02no"                                                    // error
    "\x02\x00\x00\x00\x81\xAB\x01\x00\x82\xAB\x02\x00"                          // table
    "xyz"s;

Bytes AsBytes(BorrowedBytes bytes) { return {bytes.begin(), bytes.end()}; }

TEST(Envelope, WritesAllItsBlocksOrNothing) {
    const NT_RspInfoField error{42, "no"};
    const CompoundItem items[] = {{0xAB81, 1}, {0xAB82, 2}};
    CPelxaBaseMsg msg;
    msg.Assign(0xA000, {"xyz", 3}, -5, true, &error, 0x01020304, 232, items);

    Bytes buffer(kCompoundWithError.size(), '?');
    int length = -1;
    EXPECT_FALSE(msg.To_Stream(buffer.data(), buffer.size() - 1, length));
    // An id of 0 counts as a success that writes nothing, so length and buffer must still be as
    // they were.
    msg.MsgID = 0;
    EXPECT_TRUE(msg.To_Stream(buffer.data(), buffer.size(), length));
    EXPECT_EQ(length, -1);
    EXPECT_EQ(buffer, Bytes(buffer.size(), '?'));

    msg.MsgID = 0xA000;
    EXPECT_TRUE(msg.To_Stream(buffer.data(), buffer.size(), length));
    EXPECT_EQ(length, buffer.size());
    EXPECT_EQ(buffer, kCompoundWithError);
}

TEST(Envelope, WritesATableOnlyForCompoundsAndAtMost80CharactersOfError) {
    const auto written = [](std::uint16_t id, const NT_RspInfoField* error, std::span<const CompoundItem> items) {
        CPelxaBaseMsg msg;
        msg.Assign(id, {}, 0, true, error, 0, 232, items);
        char buffer[200];
        int length = 0;
        msg.To_Stream(buffer, sizeof buffer, length);
        return Bytes(buffer, length);
    };
    const CompoundItem items[] = {{0xAB81, 1}};
    NT_RspInfoField unterminated{1, ""};
    // Leaves no zero among the first 81 characters, so the writer has to stop by count, at 80.
    std::fill_n(unterminated.ErrorMsg, 81, 'e');

    EXPECT_EQ(written(0xA000, nullptr, {}), Message{.Id = 0xA000}.Envelope());
    EXPECT_EQ(written(0xA001, nullptr, items), Message{.Id = 0xA001}.Envelope());
    EXPECT_EQ(written(0xA002, &unterminated, {}), (Message{.Id = 0xA002, .Failure = {{1, Bytes(80, 'e')}}}.Envelope()));
}

TEST(Envelope, ReadsAllItsBlocksAndIgnoresWhatFollows) {
    const Bytes bytes = kCompoundWithError + "trailing";
    CPelxaBaseMsg msg;
    ASSERT_TRUE(msg.From_Stream(bytes));
    EXPECT_EQ(std::tuple(msg.MsgID, msg.RequestID, msg.IsLast, msg.Reserved, msg.ProtocolVersion),
              std::tuple(0xA000, -5, 1, 0x01020304U, 232));
    EXPECT_EQ(msg.RspInfo.ErrorID, 42);
    EXPECT_STREQ(msg.RspInfo.ErrorMsg, "no");
    ASSERT_EQ(msg.ItemCount(), 2);
    EXPECT_EQ(std::pair(msg.Item(1).SubMsgID, msg.Item(1).SubMsgLen),
              (std::pair<std::uint16_t, std::uint16_t>(0xAB82, 2)));
    EXPECT_EQ(AsBytes(msg.Payload), "xyz");

    // The reader keeps 80 of the 200 characters but must step over the whole text, or the payload
    // would not come out as "body".
    const Bytes longError = Message{.Id = 0xA002, .Body = "body", .Failure = {{1, Bytes(200, 'e')}}}.Envelope();
    ASSERT_TRUE(msg.From_Stream(longError));
    EXPECT_EQ(msg.RspInfo.ErrorMsg, Bytes(80, 'e'));
    // The same object held two items before, so reading has to drop the old table.
    EXPECT_EQ(msg.ItemCount(), 0);
    EXPECT_EQ(AsBytes(msg.Payload), "body");
}

TEST(Envelope, RefusesLengthsThatTheBytesDoNotBack) {
    CPelxaBaseMsg msg;
    for (std::size_t size = 0; size < kCompoundWithError.size(); ++size) {
        // A copy of exactly `size` bytes lets a memory checker notice a read past the end, which
        // the longer string would hide.
        const std::vector<char> exact(kCompoundWithError.data(), kCompoundWithError.data() + size);
        EXPECT_FALSE(msg.From_Stream(exact)) << size;
    }
    constexpr std::size_t kPayloadLen = 14;
    // 18 bytes of header and 7 of error come first.
    constexpr std::size_t kItemCount = 25;
    // 0x40000002 items of 4 bytes make 0x100000008, which wraps to 8 in 32 bits, the true size of
    // the table. 0xFFFFFFFF is -1 when taken as signed.
    const std::pair<std::size_t, std::uint32_t> lies[] = {
        {kPayloadLen, 0xFFFFFFFF}, {kPayloadLen, 0x7FFFFFFF}, {kItemCount, 0x40000002}, {kItemCount, 0xFFFFFFFF}};
    for (const auto& [offset, value] : lies) {
        EXPECT_FALSE(msg.From_Stream(Bytes(kCompoundWithError).replace(offset, 4, Pack(value)))) << value;
    }
}

}  // namespace
}  // namespace standin
